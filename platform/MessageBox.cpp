/*
 * Puts up a modal error or information box and blocks until the user answers, or hands the text to
 * the installed script and opens no dialog. The script is shared by all message boxes, and its
 * answer to an error is returned unchanged.
 */
#include "platform/MessageBox.h"

#include "core/IException.h"
#include "platform/IWindow.h"
#include "platform/Translation.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
MessageBox::Script script;

// The toolkit names its buttons from catalogs of its own, which a desktop may not have
// installed; ours always travel with the program.
void nameButtons(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        { QMessageBox::Ok, toTranslate("MessageBox", "&OK") },
        { QMessageBox::Retry, toTranslate("MessageBox", "&Retry") },
        { QMessageBox::Cancel, toTranslate("MessageBox", "&Cancel") },
    };
    for (const auto& [button, name] : names) {
        // button() gives null for a button the box was not built with, so one table serves both
        // the Retry/Cancel and the OK box.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromStdString(translated("MessageBox", name)));
    }
}
} // namespace

void MessageBox::setScript(Script newScript)
{
    script = std::move(newScript);
}

MessageBox::Response MessageBox::show(const IException& error)
{
    if (script)
        return script(error.text());
    QMessageBox box(QMessageBox::Critical, "Dorvex", QString::fromStdString(error.text()),
        QMessageBox::Retry | QMessageBox::Cancel, m_owner ? m_owner->widget() : nullptr);
    box.setDefaultButton(QMessageBox::Retry);
    nameButtons(box);
    // Anything but Retry counts as cancel, including closing the box with Escape.
    return box.exec() == QMessageBox::Retry ? retry : cancel;
}

void MessageBox::inform(const std::string& text)
{
    if (script) {
        // The script's answer is dropped, as there is nothing to choose.
        script(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, "Dorvex", QString::fromStdString(text), QMessageBox::Ok,
        m_owner ? m_owner->widget() : nullptr);
    nameButtons(box);
    box.exec();
}
