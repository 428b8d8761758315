#pragma once

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QString>
#include <functional>

namespace dunmarrow {

// Waits for the file dialog to open and take the input; the test fails when none opens.
QFileDialog* wait_for_file_dialog();

// Types over whatever the dialog's file name box holds, as a user would.
void type_file_name(QFileDialog* dialog, const QString& typed);
// Pastes from the clipboard over whatever the file name box holds.
void paste_file_name(QFileDialog* dialog, const QString& pasted);

void click_dialog_button(QFileDialog* dialog, QDialogButtonBox::StandardButton button);

// To be called before whatever opens the dialog, which is modal: once the dialog is open it
// gets `typed` in its name box and a click on `button`; `after_click` runs next, while the
// dialog's caller still waits.
void answer_file_dialog(const QString& typed, QDialogButtonBox::StandardButton button,
                        std::function<void()> after_click = {});

}  // namespace dunmarrow
