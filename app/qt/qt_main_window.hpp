#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>

#include "app/toolkit.hpp"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dunmarrow {

// The main window with its nine controls, built once from the program's spec. It turns the
// controls' signals into events of the program and never decides anything itself.
class QtMainWindow : public QWidget {
 public:
  QtMainWindow(const WindowSpec& spec, const QFont& font, ToolkitEvents& events);
  // Reports nothing more to the program while the controls go.
  ~QtMainWindow() override;

  // For gs, ms and status only.
  void set_content(Control control, const QString& text);
  QString content(Control control) const;

  // The status area's viewport size with these bars showing; it holds before the window is
  // first shown too.
  QSize status_client_size(ScrollBars showing) const;
  void show_status_scroll_bars(ScrollBars bars);

 private:
  QWidget* create_control(const ControlSpec& spec);
  QLabel* create_label(const ControlSpec& spec);
  QLineEdit* create_field(const ControlSpec& spec);
  QPlainTextEdit* create_area(const ControlSpec& spec);
  QPushButton* create_button(const ControlSpec& spec);
  void report_user_change(Control control);
  QLineEdit* field(Control control) const;

  ToolkitEvents& events_;
  std::array<QWidget*, static_cast<std::size_t>(Control::say_thanks) + 1> controls_{};
  QPlainTextEdit* status_ = nullptr;
  bool setting_status_ = false;  // the area's change signal then comes from the program
};

}  // namespace dunmarrow
