#include "app/qt/text_metrics.hpp"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace dunmarrow {

namespace {

// A tab reaches the next stop after the text before it, so a line is measured piece by piece.
int line_width(const QFontMetrics& metrics, const QString& line, int tab_stop) {
  int width = 0;
  const QStringList pieces = line.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) width = (width / tab_stop + 1) * tab_stop;
    width += metrics.horizontalAdvance(pieces[i]);
  }
  return width;
}

}  // namespace

int tab_stop_distance(const QFont& font) {
  return 8 * QFontMetrics(font).averageCharWidth();
}

int line_height(const QFont& font, const QString& text) {
  return QFontMetrics(font).size(Qt::TextSingleLine, text).height();
}

QSize text_extent(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int tab_stop = tab_stop_distance(font);
  const QStringList lines = text.split(u'\n');
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, line_width(metrics, line, tab_stop));
  return {widest, static_cast<int>(lines.size()) * metrics.lineSpacing()};
}

}  // namespace dunmarrow
