#pragma once

#include "embedding/PluginRegistry.h"
#include "vorodorez_export.h"

#include <QStringList>

class QWidget;

namespace vorodorez {

// Reports the files and folders dropped on the widgets it is attached to.
class VORODOREZ_EXPORT DropTarget : public Plugin {
    Q_OBJECT
public:
    static QString pluginName() { return QStringLiteral("DropTarget"); }

    using Plugin::Plugin;
    ~DropTarget() override = default;

    // Drops on the area, and on its children that take no drops of their own, are reported.
    virtual void attach(QWidget *area) = 0;

Q_SIGNALS:
    // The local paths of the dropped items, in the order the drag carried them; never empty.
    void dropped(const QStringList &paths);
};

} // namespace vorodorez
