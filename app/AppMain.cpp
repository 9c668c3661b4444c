#include "app/AppMain.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace vorodorez {

QWidget *main(const QStringList &arguments) {
    Q_UNUSED(arguments);
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    auto *title = new QLabel(QStringLiteral("VORODOREZ Archive"), root);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    title->setFont(font);
    auto *tagline = new QLabel(QStringLiteral("Your files stay on your computer."), root);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(tagline, 0, Qt::AlignHCenter);
    layout->addStretch();
    return root;
}

} // namespace vorodorez
