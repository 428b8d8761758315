/*
 * A Qt widget that builds the controls from the spec, places each one at its rectangle and keeps
 * them indexed by their Control id. Button clicks and user edits of the fields and the status area
 * reach the program's ToolkitEvents through run_guarded, so no exception leaves a Qt slot. While
 * the program writes the status area, a flag stops that area's change signal from being reported
 * back as a user edit. The area's scroll bars stay off until show_status_scroll_bars sets them.
 */
#include "app/qt/qt_main_window.hpp"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <cassert>

#include "app/guard.hpp"
#include "app/qt/qstring_utf8.hpp"
#include "app/qt/text_metrics.hpp"

namespace dunmarrow {

namespace {

// With CustomizeWindowHint only the listed hints apply, so the title bar has minimise and close
// buttons but no maximise button.
constexpr Qt::WindowFlags minimise_and_close_only =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Control values index controls_, which is sized for ids up to say_thanks, so every id in the spec
// must be at most say_thanks.
std::size_t index_of(Control control) {
  return static_cast<std::size_t>(control);
}

Qt::ScrollBarPolicy bar_policy(bool shown) {
  return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

}  // namespace

QtMainWindow::QtMainWindow(const WindowSpec& spec, const QFont& font, ToolkitEvents& events)
    : events_(events) {
  setWindowFlags(minimise_and_close_only);
  setWindowTitle(from_utf8(spec.title));
  setWindowIcon(QIcon(QStringLiteral(":/dunmarrow.ico")));
  setFont(font);
  // The layout is worked out only once, so the window's size is fixed.
  setFixedSize(spec.client.width, spec.client.height);
  // A top-level widget's geometry is its client area, frame excluded.
  setGeometry(spec.client.x, spec.client.y, spec.client.width, spec.client.height);
  for (const ControlSpec& control : spec.controls) {
    QWidget* widget = create_control(control);
    widget->setGeometry(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
    widget->setFont(font);
    // If the spec names an id twice, the later widget replaces the earlier one in the array,
    // although both stay in the window.
    controls_[index_of(control.id)] = widget;
  }
  // The spec must hold an area, because set_content, content and the scroll-bar calls all use
  // status_ without checking it.
  assert(status_ != nullptr);
}

QtMainWindow::~QtMainWindow() {
  // The children are deleted by the QWidget base destructor, which runs after this body, so their
  // connections to this window are cut here first.
  for (QWidget* control : controls_) control->disconnect(this);
}

QWidget* QtMainWindow::create_control(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::label:
      return create_label(spec);
    case ControlKind::field:
      return create_field(spec);
    case ControlKind::area:
      return create_area(spec);
    case ControlKind::button:
      return create_button(spec);
  }
  // This is reached only for a value outside the four kinds.
  assert(false && "unknown control kind");
  return nullptr;
}

QLabel* QtMainWindow::create_label(const ControlSpec& spec) {
  auto* label = new QLabel(this);
  // Plain text only, so a label's characters are never taken as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Wrapping lets a text wider than its label continue on further lines within the label's height.
  label->setWordWrap(true);
  label->setText(from_utf8(spec.text));
  return label;
}

QLineEdit* QtMainWindow::create_field(const ControlSpec& spec) {
  auto* field = new QLineEdit(from_utf8(spec.text), this);
  // Controls take focus only by a click, never by Tab.
  field->setFocusPolicy(Qt::ClickFocus);
  // textEdited reports the user's changes only, never setText.
  connect(field, &QLineEdit::textEdited, this, [this, id = spec.id] { report_user_change(id); });
  return field;
}

QPlainTextEdit* QtMainWindow::create_area(const ControlSpec& spec) {
  auto* area = new QPlainTextEdit(from_utf8(spec.text), this);
  area->setFocusPolicy(Qt::ClickFocus);
  // Long lines stay on one line instead of wrapping, so they can only be reached with the
  // horizontal bar that the program's check turns on.
  area->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab stops are measured in the window font.
  area->setTabStopDistance(tab_stop_distance(font()));
  // The program's own check shows the bars; until its first run neither shows.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(area, &QPlainTextEdit::textChanged, this, [this, id = spec.id] {
    // textChanged also fires for setPlainText, so the program's own writes, which set
    // setting_status_, are not reported as user changes.
    if (!setting_status_) report_user_change(id);
  });
  // Only one area is remembered; a second area in the spec would replace the first here.
  status_ = area;
  return area;
}

QPushButton* QtMainWindow::create_button(const ControlSpec& spec) {
  auto* button = new QPushButton(from_utf8(spec.text), this);
  button->setFocusPolicy(Qt::ClickFocus);
  // No button is made the one that Enter presses.
  button->setAutoDefault(false);
  button->setDefault(false);
  connect(button, &QPushButton::clicked, this,
          [this, id = spec.id] { run_guarded([&] { events_.on_click(id); }); });
  return button;
}

void QtMainWindow::report_user_change(Control control) {
  run_guarded([&] { events_.on_user_change(control); });
}

void QtMainWindow::set_content(Control control, const QString& text) {
  if (control == Control::status) {
    // The rollback restores the flag when the scope ends, even if setPlainText throws, so later
    // user edits are reported again.
    const QScopedValueRollback program_change(setting_status_, true);
    status_->setPlainText(text);
    return;
  }
  // Any control other than status must be gs or ms, which field() asserts.
  field(control)->setText(text);
}

QString QtMainWindow::content(Control control) const {
  // toPlainText() would also turn no-break spaces into blanks: only the line breaks the area
  // shows, between paragraphs and from Shift+Enter, become line feeds.
  if (control == Control::status) {
    return status_->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
  }
  return field(control)->text();
}

QSize QtMainWindow::status_client_size(ScrollBars showing) const {
  // Worked out from the frame and the bars' sizes, since a hidden area has laid out no
  // viewport yet.
  QSize size = status_->contentsRect().size();
  // Each bar that shows takes its hinted thickness off the contents; for example, contents of 364
  // by 60 with a vertical bar 15 wide give a viewport 349 wide.
  if (showing.vertical) size.rwidth() -= status_->verticalScrollBar()->sizeHint().width();
  if (showing.horizontal) size.rheight() -= status_->horizontalScrollBar()->sizeHint().height();
  return size;
}

void QtMainWindow::show_status_scroll_bars(ScrollBars bars) {
  status_->setHorizontalScrollBarPolicy(bar_policy(bars.horizontal));
  status_->setVerticalScrollBarPolicy(bar_policy(bars.vertical));
}

QLineEdit* QtMainWindow::field(Control control) const {
  assert(control == Control::gs || control == Control::ms);
  // gs and ms were made by create_field, so this cast holds as long as the spec gives them the
  // field kind.
  return static_cast<QLineEdit*>(controls_[index_of(control)]);
}

}  // namespace dunmarrow
