#include "embedding/EmbeddingView.h"

#include <QVBoxLayout>

namespace vorodorez {

EmbeddingView::EmbeddingView(QWidget *parent)
    : QWidget(parent), m_registry(this, &m_bridge.hostEnd()), m_launcher(std::make_unique<SystemLauncher>()),
      m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

EmbeddingView::~EmbeddingView() {
    // The App shuts down first, while its channels, plug-ins and launcher still exist.
    delete m_root;
}

void EmbeddingView::setLauncher(std::unique_ptr<Launcher> launcher) {
    if (launcher)
        m_launcher = std::move(launcher);
}

void EmbeddingView::setRootWidget(QWidget *root) {
    if (root == m_root)
        return;
    delete m_root;
    m_root = root;
    if (root)
        m_layout->addWidget(root);
}

} // namespace vorodorez
