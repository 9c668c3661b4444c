#pragma once

#include "vorodorez_export.h"

#include <QAbstractButton>

namespace vorodorez {

// An on/off switch: a checkable button drawn as a track with a knob.
class VORODOREZ_EXPORT ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vorodorez
