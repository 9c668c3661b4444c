#pragma once

#include "engine/ArchiveModel.h"
#include "engine/EngineTestsExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <optional>

// Reading Unix ar archives: headers, long names and the name table only; member data is skipped.
namespace vorodorez::ar {

inline constexpr qint64 headerSize = 60;
inline constexpr qint64 nameTableLimit = 8388608;
inline constexpr qint64 bsdNameLimit = 65536;

// Random access to an archive's bytes, so the parser asks only for what it needs.
class VORODOREZ_ENGINE_TESTS_EXPORT ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    // Up to length bytes from offset; fewer only where the source ends.
    virtual QByteArray read(qint64 offset, qint64 length) = 0;
};

class VORODOREZ_ENGINE_TESTS_EXPORT BufferSource final : public ByteSource {
public:
    explicit BufferSource(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArray read(qint64 offset, qint64 length) override;

private:
    QByteArrayView m_bytes;
};

// An open file; it is closed when the source goes, on every way out.
class VORODOREZ_ENGINE_TESTS_EXPORT FileSource final : public ByteSource {
public:
    // Throws std::filesystem::filesystem_error when the file cannot be opened.
    explicit FileSource(const QString &path);
    qint64 size() const override { return m_size; }
    QByteArray read(qint64 offset, qint64 length) override;

private:
    QFile m_file;
    qint64 m_size = 0;
};

// The members in file order, each with the offset of its data; none when the bytes lack the ar
// signature. Damage is raised as an ArchiveFailure.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<QList<ArchiveEntry>> readMembers(ByteSource &source);

struct VORODOREZ_ENGINE_TESTS_EXPORT FileMembers {
    QList<ArchiveEntry> entries;
    qint64 fileSize = 0;
};

// readMembers over a file. Platform file errors propagate as std::filesystem::filesystem_error.
VORODOREZ_ENGINE_TESTS_EXPORT std::optional<FileMembers> readFile(const QString &path);

} // namespace vorodorez::ar
