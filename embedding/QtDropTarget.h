#pragma once

#include "embedding/DropTarget.h"
#include "vorodorez_export.h"

namespace vorodorez {

// Takes drags that carry local files or folders; anything else is refused at the door.
class VORODOREZ_EXPORT QtDropTarget : public DropTarget {
    Q_OBJECT
public:
    using DropTarget::DropTarget;

    void attach(QWidget *area) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vorodorez
