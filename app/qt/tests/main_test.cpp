// The program as main starts it: the core on the Qt toolkit, driven through its real window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "app/qt/name_only_application.hpp"
#include "app/qt/qt_toolkit.hpp"
#include "app/qt/tests/application_fixture.hpp"
#include "app/qt/tests/file_dialog_driver.hpp"
#include "app/qt/tests/typing.hpp"
#include "seeds/tests/fifo_read_deadline.hpp"

namespace dunmarrow {
namespace {

const QString title = "Dunmarrow | Velloran Studios";
const QString path_msg =
    "These are usually in \"Documents\" or \"My documents\" under\n"
    "\\My Games\\Sid Meier's Civilization VI\\Saves\\";
const QString about_text = "Dunmarrow\nversion 0.1.0\nby Velloran Studios";
const QString parsed =
    "Parsing... seeds found.\nYou can use these seeds to restart or share a game!";
const QString unparsed = "Parsing... ERROR: Cannot parse Civ VI save file!";

// Finds the main window by its title among the top-level widgets. It returns null before the
// program builds the window and after it is destroyed, which run() relies on to check that the
// window did not outlive the program.
QWidget* main_window() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowTitle() == title) return widget;
  return nullptr;
}

// Only direct children are searched, so line edits nested inside other widgets never shift indices
// 0 and 1.
QLineEdit* seed_field(int index) {
  return main_window()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).at(index);
}
QLineEdit* gs() {
  return seed_field(0);
}
QLineEdit* ms() {
  return seed_field(1);
}
QPlainTextEdit* status() {
  return main_window()->findChild<QPlainTextEdit*>();
}

// Through the window system, as a real click comes, so that a modal dialog can block it.
void click(const QString& label) {
  QWidget* window = main_window();
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() != label) continue;
    // The centre is mapped into window coordinates and the click is sent to the QWindow, so it
    // goes through the window-system path where a modal dialog can block it.
    // TheWindowTakesNoInputWhileTheDialogIsOpen depends on that.
    const QPoint centre = button->mapTo(window, button->rect().center());
    // Returning the void call ends the loop at the first matching label; the failure below is
    // reached only when no button carries the label.
    return QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
  }
  ADD_FAILURE() << "no button " << label.toStdString();
}

// Records the addresses given to the desktop's https handler.
class Browser : public QObject {
  Q_OBJECT

 public:
  // Routes https addresses passed to QDesktopServices::openUrl to open() instead of a browser. The
  // destructor removes the route so later tests get the default handler.
  Browser() { QDesktopServices::setUrlHandler("https", this, "open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// Each test gets a fresh toolkit and an empty temporary folder for its save files. SetUp fails the
// test early if the folder could not be made.
class ProgramTest : public ApplicationFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Runs the program; `steps` act once its window takes input, then the window is closed.
  void run(const std::function<void()>& steps) {
    // The timer fires once run_program's event loop is running. The reference capture of steps
    // stays valid because run does not return before that loop ends.
    QTimer::singleShot(0, [&] {
      if (main_window() == nullptr || !QTest::qWaitForWindowActive(main_window())) {
        ADD_FAILURE() << "the main window never took input";
        // Quitting ends the program's loop, so a window that never activates fails the test
        // instead of hanging it.
        return QApplication::quit();
      }
      steps();
      // Closing the window is what ends run_program here. The checks below expect it to return 0
      // and the window to be gone.
      main_window()->close();
    });
    EXPECT_EQ(run_program(toolkit), 0);
    EXPECT_EQ(main_window(), nullptr) << "the window outlived the program taking its events";
  }

  // The answer is queued first because the click opens a modal dialog and does not return until
  // the dialog is answered. By the time click returns, the program has already handled the chosen
  // file.
  static void load_save(const QString& typed,
                        QDialogButtonBox::StandardButton answer = QDialogButtonBox::Open,
                        std::function<void()> after_answer = {}) {
    answer_file_dialog(typed, answer, std::move(after_answer));
    click("Load Save");
  }

  QString save_file(const QString& name, const QByteArray& bytes) const {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Returns the full path, which is what gets typed into the dialog. A failed open is reported,
    // but the path is still returned.
    return file.fileName();
  }

  QtToolkit toolkit;
  QTemporaryDir folder;
};

// success_bytes yields both seeds in the load tests below. partial_bytes yields only a game seed
// in a #{...} form and still ends in the parse error.
const QByteArray success_bytes =
    QByteArray::fromHex("AA11223344 48CFE59C BB55667788 93E5230603 CCDD");
const QByteArray partial_bytes = QByteArray::fromHex("000102FE 93E5230603");

TEST_F(ProgramTest, OpensCentredWithTheStartUpHintAndNothingFocused) {
  run([] {
    QWidget* window = main_window();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // 386 by 156 is the window's fixed size. For example, on a 1920 by 1080 screen the corner
    // lands at ((1920-386)/2, (1080-156)/2) = (767, 462).
    const QPoint centred((screen.width() - 386) / 2, (screen.height() - 156) / 2);
    EXPECT_EQ(window->geometry(), QRect(centred, QSize(386, 156)));
    // Equal minimum and maximum sizes leave the user no way to resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(status()->toPlainText(),
              "Click 'Load Save' to select a Civilization VI save file.\n" + path_msg);
    EXPECT_EQ(status()->geometry(), QRect(10, 44, 366, 62));
    EXPECT_EQ(gs()->text(), "");
    EXPECT_EQ(gs()->geometry(), QRect(92, 10, 96, 24));
    EXPECT_EQ(ms()->text(), "");
    EXPECT_EQ(ms()->geometry(), QRect(280, 10, 96, 24));
    const QStringList labels = {"Quit", "Load Save", "About", "Say Thanks"};
    const QRect buttons[] = {
        {10, 116, 72, 30}, {92, 116, 96, 30}, {198, 116, 72, 30}, {280, 116, 96, 30}};
    // Buttons come back in child order, which the loop matches against the labels and rectangles
    // listed left to right.
    const auto pushes = window->findChildren<QPushButton*>();
    ASSERT_EQ(pushes.size(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pushes[i]->text(), labels[i]);
      EXPECT_EQ(pushes[i]->geometry(), buttons[i]);
    }
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  });
}

TEST_F(ProgramTest, AboutAndSayThanksSetTheStatusAndAskForThePageOncePerClick) {
  Browser browser;
  run([&] {
    click("About");
    EXPECT_EQ(status()->toPlainText(), about_text);
    EXPECT_EQ(gs()->text(), "");
    click("Say Thanks");
    EXPECT_EQ(status()->toPlainText(), "You're welcome!");
    // One click asks the handler once, with the address the build defines as
    // DUNMARROW_DONATION_URL.
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(DUNMARROW_DONATION_URL)});
    click("Say Thanks");
    EXPECT_EQ(browser.opened.size(), 2);
    click("About");
    EXPECT_EQ(status()->toPlainText(), about_text);
  });
  // Browser catches only https addresses, so the counts above mean something only if the address
  // uses that scheme.
  EXPECT_TRUE(QUrl(DUNMARROW_DONATION_URL).scheme() == "https");
}

// One run through every outcome: each load replaces all three texts of the one before.
TEST_F(ProgramTest, LoadSaveShowsEachOutcomeThroughTheRealDialog) {
  const QString dir = folder.path();
  const QString big_map = "Big Map's é ß.v2.Civ6Save";
  struct Case {
    QString what;
    QString typed;
    QDialogButtonBox::StandardButton answer;
    std::function<void()> after_answer;
    QString gs;
    QString ms;
    QString status;
  };
  const auto none = QStringLiteral("none");
  // Each case is one load: what the dialog is given, the button that answers it, an optional
  // action run right after that click, and the three texts expected afterwards. "none" is what
  // both seed fields show after any failed load. The cases run in order within one program run. In
  // the folder case, the directory is created only after the click, so the dialog accepts the name
  // as a file and the program's read then fails.
  const std::vector<Case> cases = {
      {"success",
       save_file("game.Civ6Save", success_bytes),
       QDialogButtonBox::Open,
       {},
       "-2005440939",
       "1144201745",
       "Reading game.Civ6Save... \n" + parsed},
      {"cancel",
       dir + "/typed but cancelled.Civ6Save",
       QDialogButtonBox::Cancel,
       {},
       none,
       none,
       "ERROR: You must select a Civilization VI file.\n" + path_msg},
      {"missing file in a missing folder",
       dir + "/gone/missing.Civ6Save",
       QDialogButtonBox::Open,
       {},
       none,
       none,
       "ERROR: Cannot find " + dir + "/gone/missing.Civ6Save"},
      // The dialog walks into a folder it is given, so the folder appears once it has answered.
      {"folder", dir + "/later.Civ6Save", QDialogButtonBox::Open,
       [dir] { QDir(dir).mkdir("later.Civ6Save"); }, none, none,
       "Reading later.Civ6Save... \nERROR: Cannot read " + dir + "/later.Civ6Save"},
      {"empty file",
       save_file("empty.Civ6Save", {}),
       QDialogButtonBox::Open,
       {},
       none,
       none,
       "Reading empty.Civ6Save... \n" + unparsed},
      {"partial outcome",
       save_file("partial.Civ6Save", partial_bytes),
       QDialogButtonBox::Open,
       {},
       "#{FE020100}",
       none,
       "Reading partial.Civ6Save... \n" + unparsed},
      {"blanks and letters outside ASCII",
       save_file(big_map, success_bytes),
       QDialogButtonBox::Open,
       {},
       "-2005440939",
       "1144201745",
       "Reading " + big_map + "... \n" + parsed},
  };
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what.toStdString());
      load_save(c.typed, c.answer, c.after_answer);
      EXPECT_EQ(gs()->text(), c.gs);
      EXPECT_EQ(ms()->text(), c.ms);
      EXPECT_EQ(status()->toPlainText(), c.status);
      // Only the first load, the successful one, is saved to the screenshot path the build
      // defines.
      if (&c == &cases.front()) {
        EXPECT_TRUE(main_window()->grab().save(DUNMARROW_SCREENSHOT));
      }
    }
  });
}

// The dialog lists no FIFO, but takes its typed name. Reading it must not wait for a writer,
// which would leave the window dead.
TEST_F(ProgramTest, AFifoWithNoWriterIsTheReadFailureAndTheWindowAnswersOn) {
  const QString fifo = folder.filePath("fifo.Civ6Save");
  // mkfifo makes a pipe with no writer; a plain blocking open for reading would wait until one
  // appeared.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  run([&] {
    {
      // The deadline object lives only around the load, so it is gone before the later checks and
      // the About click.
      FifoReadDeadline deadline(QFile::encodeName(fifo).toStdString());
      load_save(fifo);
      EXPECT_FALSE(deadline.missed()) << "the read waited for a writer";
    }
    EXPECT_EQ(gs()->text(), "none");
    EXPECT_EQ(ms()->text(), "none");
    EXPECT_EQ(status()->toPlainText(), "Reading fifo.Civ6Save... \nERROR: Cannot read " + fifo);
    // About still answering shows the window handles input after the failed read.
    click("About");
    EXPECT_EQ(status()->toPlainText(), about_text);
  });
}

TEST_F(ProgramTest, ALongPathShowsTheHorizontalBarUnwrapped) {
  // The 120 x's make a one-line path far wider than the 366-pixel status box.
  const QString path = folder.path() + "/" + QString(120, u'x') + ".Civ6Save";
  run([&] {
    // The horizontal bar is switched between always off and always on instead of being left to the
    // widget; here the long path switches it on.
    EXPECT_EQ(status()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    load_save(path);
    EXPECT_EQ(status()->toPlainText(), "ERROR: Cannot find " + path);
    EXPECT_EQ(status()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(status()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(status()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A single line shows the path is not wrapped.
    EXPECT_EQ(status()->document()->lineCount(), 1);
  });
}

// The dialog gives at most 16,383 UTF-16 code units; a longer path pasted into it is no file.
TEST_F(ProgramTest, APastedPathLongerThanTheDialogGivesIsNoFile) {
  // Builds a path of exactly `units` UTF-16 code units under a folder that does not exist. It pads
  // with 'a' and puts a '/' wherever the length is a multiple of 100, so no component passes about
  // 100 units. For 16383, the loop stops at 16382 units and the final 'a' makes 16383.
  const auto missing_path_of_length = [&](qsizetype units) {
    // The clef counts two units.
    QString path = folder.path() + QString::fromUtf8("/missing/\U0001D11E");
    while (path.size() + 1 < units) path += path.size() % 100 == 0 ? u'/' : u'a';
    return path + u'a';
  };
  // Pastes the path with one Ctrl+V instead of a key event per character. The answer is queued
  // before the click for the same reason as in load_save.
  const auto paste_and_open = [](const QString& path) {
    QTimer::singleShot(0, [path] {
      QFileDialog* dialog = wait_for_file_dialog();
      if (dialog == nullptr) return;
      paste_file_name(dialog, path);
      click_dialog_button(dialog, QDialogButtonBox::Open);
    });
    click("Load Save");
  };
  run([&] {
    const QString longest = missing_path_of_length(16383);
    paste_and_open(longest);
    // At the limit the path reaches the program and is reported missing.
    EXPECT_EQ(status()->toPlainText(), "ERROR: Cannot find " + longest);

    // One unit more, and the dialog hands back nothing, which the program treats like a cancel.
    paste_and_open(missing_path_of_length(16384));
    EXPECT_EQ(gs()->text(), "none");
    EXPECT_EQ(ms()->text(), "none");
    EXPECT_EQ(status()->toPlainText(),
              "ERROR: You must select a Civilization VI file.\n" + path_msg);
  });
}

TEST_F(ProgramTest, TheWindowTakesNoInputWhileTheDialogIsOpen) {
  Browser browser;
  run([&] {
    // This is queued before Load Save opens the dialog. While the dialog is up, the Say Thanks
    // click goes through the window system and must be blocked, so the browser records nothing.
    QTimer::singleShot(0, [] {
      QFileDialog* dialog = wait_for_file_dialog();
      if (dialog == nullptr) return;
      click("Say Thanks");
      click_dialog_button(dialog, QDialogButtonBox::Cancel);
    });
    click("Load Save");
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_EQ(status()->toPlainText(),
              "ERROR: You must select a Civilization VI file.\n" + path_msg);
    // Once the dialog has closed, the same click gets through, showing that only the dialog
    // blocked the first one.
    click("Say Thanks");
    EXPECT_EQ(browser.opened.size(), 1);
  });
}

// The user's edits reach the program's record: the vertical bar follows the typed lines, whether
// they break with Enter or with Shift+Enter.
TEST_F(ProgramTest, TypingIntoTheStatusAreaMovesItsBarsAndAboutReplacesIt) {
  run([] {
    for (const Qt::KeyboardModifier line_break : {Qt::NoModifier, Qt::ShiftModifier}) {
      SCOPED_TRACE(line_break == Qt::NoModifier ? "Enter" : "Shift+Enter");
      click("About");
      QTest::mouseClick(status()->viewport(), Qt::LeftButton);
      QTest::keyClick(status(), Qt::Key_End, Qt::ControlModifier);
      // Counts the newlines in the plain text, plus one.
      const auto shown_lines = [] { return status()->toPlainText().count(u'\n') + 1; };
      const int line_spacing = status()->fontMetrics().lineSpacing();
      int client_height = status()->viewport()->height();
      // Presses Return until the program switches the vertical bar on, capped at 20 lines so that
      // a bar which never appears still ends the loop. client_height keeps the viewport height
      // from just before the last press.
      while (status()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && shown_lines() < 20) {
        client_height = status()->viewport()->height();
        QTest::keyClick(status(), Qt::Key_Return, line_break);
      }
      const int lines = shown_lines();
      EXPECT_GE(lines * line_spacing, client_height);
      EXPECT_LT((lines - 1) * line_spacing, client_height);
      // Removing that last line must switch the bar off again.
      QTest::keyClick(status(), Qt::Key_Backspace);
      EXPECT_EQ(status()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

      // A tab and a non-ASCII letter are typed after the last break to check they arrive intact.
      type_text(status(), "\tétude");
      EXPECT_TRUE(status()->toPlainText().endsWith("\n\tétude"));
      click("About");
      EXPECT_EQ(status()->toPlainText(), about_text);
    }
  });
}

TEST_F(ProgramTest, TypingIntoASeedFieldStaysThroughAboutUntilTheNextLoad) {
  run([&] {
    QTest::mouseClick(gs(), Qt::LeftButton);
    type_text(gs(), "12 ab");
    // Return in a seed field runs no command, so the start-up hint stays.
    QTest::keyClick(gs(), Qt::Key_Return);
    EXPECT_EQ(status()->toPlainText(),
              "Click 'Load Save' to select a Civilization VI save file.\n" + path_msg);
    click("About");
    EXPECT_EQ(gs()->text(), "12 ab");
    EXPECT_EQ(status()->toPlainText(), about_text);
    // The typed seed survived About, but the next load overwrites it.
    load_save(save_file("game.Civ6Save", success_bytes));
    EXPECT_EQ(gs()->text(), "-2005440939");
  });
}

enum class Ending { close_window, click_quit };

// In a child process: the program as main runs it with these arguments, ended as a user would.
[[noreturn]] void run_and_end(Ending ending, std::vector<std::string> arguments) {
  // The child uses the offscreen platform plugin, which needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> argv;
  // argv points into the strings of `arguments`, which lives until the function ends. The trailing
  // null follows the C convention, and it is argv's only entry when no arguments are given, so
  // argc is 0.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int exit_status = 0;
  {
    const NameOnlyApplication application(static_cast<int>(arguments.size()), argv.data());
    QtToolkit toolkit;
    QTimer::singleShot(0, [ending] {
      // Exit code 2 marks a window that never became active, distinct from the 0 the test expects.
      if (!QTest::qWaitForWindowActive(main_window())) std::_Exit(2);
      if (ending == Ending::close_window) main_window()->close();
      if (ending == Ending::click_quit) click("Quit");
    });
    exit_status = run_program(toolkit);
  }
  // Quit must have ended the process inside its click, so it never gets here.
  std::exit(ending == Ending::click_quit ? 3 : exit_status);
}

TEST(ProgramExitDeathTest, ClosingAndQuitBothEndWithStatusZeroWithOrWithoutArguments) {
  // The threadsafe style re-executes the test binary for each death test rather than forking the
  // current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::string> bare = {"dunmarrow"};
  // Qt would abort on a platform it does not know, were it handed the arguments.
  const std::vector<std::string> with_arguments = {"dunmarrow", "--seed", "some file.Civ6Save",
                                                   "-platform", "none"};
  const std::vector<std::string> not_even_a_name = {};
  for (Ending ending : {Ending::close_window, Ending::click_quit}) {
    // Each ending is tried with a bare name, with arguments the program must not act on, and with
    // an empty list: six child processes, each expected to exit with 0.
    for (const auto& arguments : {bare, with_arguments, not_even_a_name}) {
      SCOPED_TRACE(testing::Message() << (ending == Ending::click_quit ? "Quit" : "close")
                                      << " with argc " << arguments.size());
      EXPECT_EXIT(run_and_end(ending, arguments), testing::ExitedWithCode(0), "");
    }
  }
}

}  // namespace
}  // namespace dunmarrow

#include "main_test.moc"
