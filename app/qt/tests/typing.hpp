#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace dunmarrow {

// Types the text one key press per character; QTest::keyClicks knows only ASCII.
inline void type_text(QWidget* widget, const QString& text) {
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

}  // namespace dunmarrow
