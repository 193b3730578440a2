#pragma once

#include <functional>
#include <string>

class IException;
class IWindow;

// Shows an error and asks whether to try again, or tells the user something.
class MessageBox {
public:
    enum Response {
        ok = 1,
        cancel = 2,
        retry = 4
    };
    // Answers in place of a person (tests); given the text that would be shown.
    using Script = std::function<Response(const std::string& text)>;

    explicit MessageBox(IWindow* owner)
        : m_owner(owner)
    {
    }

    Response show(const IException& error);
    // A message the user only acknowledges.
    void inform(const std::string& text);

    // Replaces the dialog for every message box until called with an empty script.
    static void setScript(Script script);

private:
    IWindow* m_owner;
};
