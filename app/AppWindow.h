#pragma once

#include "app/QtTranslations.h"
#include "vorodorez_export.h"

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace vorodorez {

class ArchiveAppState;
class DesktopColours;
class Sidebar;
class ProgressLine;
class WindowMenus;
class NoticeBanner;

// The window's content: the sidebar, and beside it the progress line, the banner and the current page.
// It owns the controller; closing it shuts the controller down while every widget still exists.
class VORODOREZ_EXPORT AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(ArchiveAppState *state, QWidget *parent = nullptr);
    ~AppWindow() override;

    ArchiveAppState *state() const { return m_state; }
    QWidget *contentArea() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void showTitle();
    // The light or dark colours the user chose, or the desktop's; applied only when they change.
    void applyScheme();

    QPointer<ArchiveAppState> m_state;
    Sidebar *m_sidebar;
    QWidget *m_content;
    ProgressLine *m_progress;
    NoticeBanner *m_banner;
    QStackedWidget *m_pages;
    WindowMenus *m_menus;
    DesktopColours *m_desktopColours;
    bool m_schemeApplied = false;
    // Qt's own dialogs and menus speak the interface language too.
    QtTranslations m_qtTranslations;
};

} // namespace vorodorez
