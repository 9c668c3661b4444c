#include "app/AppMain.h"
#include "embedding/ChannelNames.h"
#include "embedding/EmbeddingView.h"
#include "embedding/MethodChannel.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace vorodorez {

namespace {

// Until the controller arrives, an archive handed over by the host is only listed.
void showReceived(const QPointer<QLabel> &received, const QString &path) {
    if (!received)
        return;
    received->setText(received->text().isEmpty() ? path : received->text() + QLatin1Char('\n') + path);
    received->show();
}

void connectOpenFileChannel(QWidget *root, QLabel *receivedLabel, EmbeddingView &view) {
    const MethodChannel channel(&view.appMessenger(), channels::openFile);
    const QPointer<QLabel> received(receivedLabel);
    channel.setMethodCallHandler([received](MethodCall call, MethodResult result) {
        if (call.method == channels::openFileMethod)
            if (const std::optional<QString> path = textOf(call.arguments))
                showReceived(received, *path);
        result.success();
    });
    QObject::connect(root, &QObject::destroyed, [channel] { channel.setMethodCallHandler({}); });
    channel.invokeMethod(channels::takePendingFilesMethod, {}, [received](MethodReply reply) {
        for (const QString &path : listOf(reply.value).value_or(QStringList()))
            showReceived(received, path);
    });
}

} // namespace

QWidget *main(const QStringList &arguments, EmbeddingView &view) {
    Q_UNUSED(arguments);
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    auto *title = new QLabel(QStringLiteral("VORODOREZ Archive"), root);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    title->setFont(font);
    auto *tagline = new QLabel(QStringLiteral("Your files stay on your computer."), root);
    auto *received = new QLabel(root);
    received->setObjectName(QStringLiteral("receivedPaths"));
    received->hide();
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(tagline, 0, Qt::AlignHCenter);
    layout->addWidget(received, 0, Qt::AlignHCenter);
    layout->addStretch();
    connectOpenFileChannel(root, received, view);
    return root;
}

} // namespace vorodorez
