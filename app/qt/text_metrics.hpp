#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace dunmarrow {

// Tab stops every eight average character widths, as the status area lays them out.
int tab_stop_distance(const QFont& font);

// Height of the text drawn as a single line.
int line_height(const QFont& font, const QString& text);

// Width of the widest line and height of all lines; lines end only at "\n".
QSize text_extent(const QFont& font, const QString& text);

}  // namespace dunmarrow
