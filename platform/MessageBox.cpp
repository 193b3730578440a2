#include "platform/MessageBox.h"

#include "core/IException.h"
#include "platform/IWindow.h"

#include <QMessageBox>

namespace {
MessageBox::Script script;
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
    return box.exec() == QMessageBox::Retry ? retry : cancel;
}

void MessageBox::inform(const std::string& text)
{
    if (script) {
        script(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, "Dorvex", QString::fromStdString(text), QMessageBox::Ok,
        m_owner ? m_owner->widget() : nullptr);
    box.exec();
}
