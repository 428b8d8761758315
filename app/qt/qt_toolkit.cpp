/*
 * Carries out the Toolkit calls on Qt. Measuring uses the font captured by settle_window_font, and
 * each window call forwards to the one QtMainWindow that create_window makes, so those calls need
 * the window to exist first. Texts cross in UTF-8 both ways.
 */
#include "app/qt/qt_toolkit.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <cassert>
#include <cstdlib>

#include "app/qt/qstring_utf8.hpp"
#include "app/qt/save_file_dialog.hpp"
#include "app/qt/text_metrics.hpp"

namespace dunmarrow {

namespace {

Size from_qsize(QSize size) {
  return {size.width(), size.height()};
}

}  // namespace

void QtToolkit::make_ready() {
  assert(QApplication::instance() != nullptr && "main creates the QApplication");
  // Closing the main window ends the event loop.
  QApplication::setQuitOnLastWindowClosed(true);
}

Size QtToolkit::screen_size() {
  // This is the primary screen's full geometry rather than its available area, so centring is over
  // the whole screen.
  return from_qsize(QGuiApplication::primaryScreen()->geometry().size());
}

void QtToolkit::settle_window_font() {
  // The application font is copied as it is now, so later changes to it reach neither the
  // measuring nor the window.
  font_ = QApplication::font();
}

int QtToolkit::line_height(std::string_view text) {
  return dunmarrow::line_height(font_, from_utf8(text));
}

Size QtToolkit::text_extent(std::string_view text) {
  return from_qsize(dunmarrow::text_extent(font_, from_utf8(text)));
}

void QtToolkit::create_window(const WindowSpec& spec, ToolkitEvents& events) {
  assert(window_ == nullptr && "the program has one window");
  // The window has no parent widget; this unique_ptr owns it until destroy_window.
  window_ = std::make_unique<QtMainWindow>(spec, font_, events);
}

void QtToolkit::show_window() {
  window_->show();
  // It is raised and activated so that it opens in front with the input focus, as far as the
  // window system allows.
  window_->raise();
  window_->activateWindow();
}

void QtToolkit::set_content(Control control, std::string_view text) {
  window_->set_content(control, from_utf8(text));
}

std::string QtToolkit::content(Control control) {
  // toStdString gives UTF-8, the encoding that from_utf8 reads on the way in.
  return window_->content(control).toStdString();
}

Size QtToolkit::status_client_size(ScrollBars showing) {
  return from_qsize(window_->status_client_size(showing));
}

void QtToolkit::show_status_scroll_bars(ScrollBars bars) {
  window_->show_status_scroll_bars(bars);
}

void QtToolkit::run_event_loop() {
  // This returns once the last window closes, as make_ready arranged, or once the application is
  // told to quit.
  QApplication::exec();
}

void QtToolkit::destroy_window() {
  // This runs while the program object still exists, so the window's teardown never reaches a
  // destroyed handler.
  window_.reset();
}

std::optional<std::string> QtToolkit::choose_save_file() {
  return choose_save_file_path();
}

void QtToolkit::open_address(std::string_view address) {
  // openUrl's result is not checked; the thanks message is already shown by then.
  QDesktopServices::openUrl(QUrl(from_utf8(address)));
}

void QtToolkit::end_process(int exit_status) {
  // At once: no destructor, no handler and no event runs on the way out.
  std::_Exit(exit_status);
}

}  // namespace dunmarrow
