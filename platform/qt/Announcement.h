#pragma once

#include <QTimer>
#include <QWidget>

// A frame's spoken notice: an object that assistive technologies take for a notification
// (its accessible role), named by the text, and shown anew for each text, as a screen
// reader speaks a notification when it appears. One pixel, drawn by nobody.
// It appears once the event that made it is done: a step renames a whole grid, and a screen
// reader that finds a long queue behind the notice drops it as part of a flood.
class Announcement final : public QWidget {
public:
    // The frame's announcement, made on first use. Found by name: without the meta-object
    // compiler a cast would take any child widget.
    static Announcement& of(QWidget& frame)
    {
        if (auto* found = frame.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<Announcement&>(*found);
        return *new Announcement(&frame);
    }

    void announce(const QString& text)
    {
        m_text = text;
        if (!m_due.isActive())
            m_due.start();
    }

private:
    static constexpr char name[] = "dorvex-announcement";

    explicit Announcement(QWidget* frame)
        : QWidget(frame)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        m_due.setSingleShot(true);
        m_due.setInterval(0);
        QObject::connect(&m_due, &QTimer::timeout, this, [this] {
            hide();
            setAccessibleName(m_text);
            show();
        });
    }

    QString m_text;
    QTimer m_due;
};
