#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"
#include "engine/ReaderRecordFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <functional>
#include <optional>

namespace vorodorez {

// How a run of the archive reader ended when it failed, as its last record says.
struct VORODOREZ_ENGINE_TESTS_EXPORT ReaderFailure {
    readerrecords::FailureKind kind = readerrecords::FailureKind::damaged;
    QString member;
    QString message; // libarchive's own words: detail for people and logs, never decided on
};

// Reads the archive reader's records (engine/ReaderRecordFormat.h) as they stream in. Works on raw bytes
// and holds only an unfinished line, so a million members parse while the reader is still printing. A line
// that is no well-formed record marks the output unreadable: nothing in it is taken on trust.
class VORODOREZ_ENGINE_TESTS_EXPORT ReaderRecords {
public:
    ReaderRecords() = default;

    void feed(QByteArrayView chunk);
    // The output has ended: an unterminated last line is no record.
    void finish();

    void setProgressHandler(std::function<void(int percent, const QString &member)> handler) {
        m_onProgress = std::move(handler);
    }

    const QList<ArchiveEntry> &entries() const { return m_entries; }
    QList<ArchiveEntry> takeEntries() { return std::move(m_entries); }
    // Special members (devices, FIFOs, sockets) keep their place in the count, as the reader numbers them.
    qsizetype recordCount() const { return m_recordCount; }
    const std::optional<ReaderFailure> &failure() const { return m_failure; }
    // The reader read the whole archive and said how many members it had; a listing must have met that count.
    bool complete() const {
        return m_doneCount && !m_failure && !m_unreadable &&
               (m_recordCount == 0 || *m_doneCount == m_recordCount);
    }
    bool unreadable() const { return m_unreadable; }

    // The bytes of an escaped field, or none when the field is not one.
    static std::optional<QByteArray> unescaped(QByteArrayView field);

private:
    void takeLine(QByteArrayView line);
    bool takeEntry(const QList<QByteArrayView> &fields);
    bool takeProgress(const QList<QByteArrayView> &fields);
    bool takeFailure(const QList<QByteArrayView> &fields);
    bool takeDone(const QList<QByteArrayView> &fields);
    // Attribute texts repeat across a listing; each distinct one is kept once and shared.
    QString sharedAttributes(const QString &attributes);

    QByteArray m_pending;
    QList<ArchiveEntry> m_entries;
    QHash<QString, QString> m_attributeTexts;
    qsizetype m_recordCount = 0;
    std::optional<qsizetype> m_doneCount;
    std::optional<ReaderFailure> m_failure;
    bool m_unreadable = false;
    std::function<void(int, const QString &)> m_onProgress;
};

} // namespace vorodorez
