/*
 * Installs an application-wide event filter that passes QFileOpenEvents to the AppDelegate: a file
 * path goes to openFile, anything else to openUrls. The filter is a child of the delegate, so it
 * is deleted along with it.
 */
#include "host/FileOpenEvents.h"
#include "host/AppDelegate.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QPointer>

namespace vorodorez::host {

namespace {

class FileOpenEventFilter : public QObject {
public:
    explicit FileOpenEventFilter(AppDelegate &delegate) : QObject(&delegate), m_delegate(&delegate) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::FileOpen || !m_delegate)
            return QObject::eventFilter(watched, event);
        const auto *open = static_cast<QFileOpenEvent *>(event);
        // A file path is always consumed; otherwise the event is consumed only when openUrls
        // returns nothing, which means the URL was a local file.
        if (!open->file().isEmpty())
            return m_delegate->openFile(open->file());
        // A URL that is not a file goes on to Qt's own handling untouched.
        return m_delegate->openUrls({open->url()}).isEmpty();
    }

private:
    QPointer<AppDelegate> m_delegate;
};

} // namespace

void installFileOpenEvents(AppDelegate &delegate) {
    QCoreApplication::instance()->installEventFilter(new FileOpenEventFilter(delegate));
}

} // namespace vorodorez::host
