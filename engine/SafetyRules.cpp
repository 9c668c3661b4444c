#include "engine/SafetyRules.h"
#include "engine/ArchiveCore.h"
#include "engine/EntryAttributes.h"

#include <QHash>
#include <QStringView>

#include <array>
#include <limits>
#include <optional>

namespace vorodorez {

namespace {

// The rules run for every member of listings a million long, so they read the text in place instead of
// copying, splitting or matching patterns.

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// An end of text as a pattern's "$" sees it: the very end, or just before one final line feed.
QStringView withoutFinalLineFeed(QStringView text) {
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

// Capitals only, at least one of them an L.
bool isCapitalsWithL(QStringView text) {
    bool sawL = false;
    for (const QChar c : text) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
        sawL = sawL || c == QLatin1Char('L');
    }
    return sawL;
}

constexpr std::array programEndings{u".exe", u".msi", u".bat", u".cmd", u".ps1",
                                    u".app", u".sh",  u".scr", u".com"};
constexpr std::array documentEndings{u".pdf", u".jpg", u".jpeg", u".png", u".txt", u".docx"};
constexpr std::array disguisingEndings{u".exe", u".scr", u".bat", u".cmd"};

template <std::size_t count>
std::optional<QStringView> strippedOfOne(QStringView text,
                                         const std::array<const char16_t *, count> &endings) {
    for (const char16_t *ending : endings)
        if (text.endsWith(QStringView(ending)))
            return text.chopped(QStringView(ending).size());
    return std::nullopt;
}

bool hasProgramEnding(QStringView lowered) {
    return strippedOfOne(lowered, programEndings).has_value();
}

bool hasDisguisedEnding(QStringView lowered) {
    const std::optional<QStringView> document = strippedOfOne(lowered, disguisingEndings);
    return document && strippedOfOne(*document, documentEndings);
}

bool isAbsolute(QStringView path) {
    return (!path.isEmpty() && isSeparator(path.front())) ||
           (path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == QLatin1Char(':'));
}

// The pieces of a path split at either separator; "." and empty pieces say nothing of where it leads.
QList<QStringView> piecesOf(QStringView path) {
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= path.size(); ++at) {
        if (at < path.size() && !isSeparator(path.at(at)))
            continue;
        const QStringView piece = path.sliced(start, at - start);
        if (!piece.isEmpty() && piece != QLatin1String("."))
            pieces.append(piece);
        start = at + 1;
    }
    return pieces;
}

// A member path as the unpackers stage it: its pieces joined with "/". None when it climbs at all, which
// the traversal rule already refuses.
std::optional<QString> normalPath(QStringView path) {
    if (isAbsolute(path))
        return std::nullopt;
    QString joined;
    for (const QStringView piece : piecesOf(path)) {
        if (piece == QLatin1String(".."))
            return std::nullopt;
        if (!joined.isEmpty())
            joined.append(QLatin1Char('/'));
        joined.append(piece);
    }
    return joined;
}

// A link with no known target cannot be judged, so it counts as one that leads out; one whose own record
// already shows that it does needs no other member to say so.
bool leadsOutAlone(const ArchiveEntry &entry) {
    if (entry.linkTarget.isEmpty())
        return true;
    if (entry.hardLink)
        return !normalPath(entry.linkTarget);
    return !safety::targetStaysInside(entry.path, entry.linkTarget);
}

// Judges every link of a listing against the others. Links are few in any real archive, so the maps hold
// them alone; the members by path are gathered only when a hard link needs them.
class LinkJudge {
public:
    explicit LinkJudge(const QList<ArchiveEntry> &entries) : m_entries(entries) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (!safety::isLink(entries.at(i)))
                continue;
            m_links.append(i);
            m_anyHardLink = m_anyHardLink || entries.at(i).hardLink;
            if (const std::optional<QString> path = normalPath(entries.at(i).path))
                m_linkAt.insert(*path, i);
        }
        if (m_anyHardLink)
            for (qsizetype i = 0; i < entries.size(); ++i)
                if (const std::optional<QString> path = normalPath(entries.at(i).path))
                    m_memberAt.insert(*path, i);
    }

    safety::LinkReport report() {
        safety::LinkReport report;
        if (m_links.isEmpty())
            return report;
        for (const qsizetype link : std::as_const(m_links)) {
            if (staysInside(link))
                ++report.inside;
            else if (!report.firstOut || link < *report.firstOut)
                report.firstOut = link;
        }
        // A member below a link would be written through it, wherever the link leads.
        for (qsizetype i = 0; i < m_entries.size() && (!report.firstOut || i < *report.firstOut); ++i)
            if (belowLink(i))
                report.firstOut = i;
        return report;
    }

    bool staysInside(qsizetype link) {
        const auto known = m_judged.constFind(link);
        if (known != m_judged.cend())
            return *known == Judgement::inside;
        m_judged.insert(link, Judgement::judging); // a chain that comes back here is a loop
        const bool inside = judge(link);
        m_judged.insert(link, inside ? Judgement::inside : Judgement::out);
        return inside;
    }

private:
    enum class Judgement : quint8 { judging, inside, out };

    bool belowLink(qsizetype member) const {
        const std::optional<QString> path = normalPath(m_entries.at(member).path);
        if (!path)
            return false;
        for (qsizetype slash = path->indexOf(u'/'); slash > 0; slash = path->indexOf(u'/', slash + 1))
            if (m_linkAt.contains(path->left(slash)))
                return true;
        return false;
    }

    bool judge(qsizetype link) {
        const ArchiveEntry &entry = m_entries.at(link);
        if (leadsOutAlone(entry) || belowLink(link))
            return false;
        return entry.hardLink ? hardTargetInside(link) : symbolicTargetInside(link);
    }

    bool hardTargetInside(qsizetype link) const {
        const auto target = m_memberAt.constFind(*normalPath(m_entries.at(link).linkTarget));
        if (target == m_memberAt.cend() || *target == link)
            return false;
        const ArchiveEntry &named = m_entries.at(*target);
        return !named.isFolder && !safety::isLink(named) && !belowLink(*target);
    }

    // Walks the target from the link's folder; a link met on the way may only be the last piece, and
    // then it must stay inside itself.
    bool symbolicTargetInside(qsizetype link) {
        const ArchiveEntry &entry = m_entries.at(link);
        QStringList reached = normalPath(entry.path)->split(QLatin1Char('/'));
        reached.removeLast();
        const QList<QStringView> steps = piecesOf(entry.linkTarget);
        for (qsizetype step = 0; step < steps.size(); ++step) {
            if (steps.at(step) == QLatin1String("..")) {
                reached.removeLast(); // never empty: leadsOutAlone has seen the climb stay inside
                continue;
            }
            reached.append(steps.at(step).toString());
            const auto other = m_linkAt.constFind(reached.join(QLatin1Char('/')));
            if (other == m_linkAt.cend())
                continue;
            return step + 1 == steps.size() && staysInside(*other);
        }
        return true;
    }

    const QList<ArchiveEntry> &m_entries;
    QList<qsizetype> m_links;
    bool m_anyHardLink = false;
    QHash<QString, qsizetype> m_linkAt;
    QHash<QString, qsizetype> m_memberAt;
    QHash<qsizetype, Judgement> m_judged;
};

} // namespace

bool safety::isSafePath(const QString &path) {
    if (path.isEmpty() || isSeparator(path.front()))
        return false;
    if (path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == QLatin1Char(':'))
        return false;
    // An empty piece comes from a doubled or trailing separator.
    qsizetype pieceStart = 0;
    for (qsizetype at = 0; at <= path.size(); ++at) {
        if (at < path.size() && !isSeparator(path.at(at)))
            continue;
        const QStringView piece = QStringView(path).sliced(pieceStart, at - pieceStart);
        if (piece.isEmpty() || piece == QLatin1String(".."))
            return false;
        pieceStart = at + 1;
    }
    return true;
}

bool safety::attributesMarkLink(const QString &attributes) {
    qsizetype start = 0;
    while (start < attributes.size() && attributes.at(start).isSpace())
        ++start;
    const QStringView text = QStringView(attributes).sliced(start);
    // 7z prints Windows letters before the Unix mode ("A lrwxrwxrwx"), so the mode is looked for as a word.
    return text.startsWith(QLatin1Char('l')) || text.contains(QLatin1String(" ReparsePoint")) ||
           text.endsWith(QLatin1String(" Link")) || isCapitalsWithL(withoutFinalLineFeed(text)) ||
           attributes::unixType(text) == QLatin1Char('l');
}

namespace safety {

void addMemberRisks(RiskSet &risks, const ArchiveEntry &entry) {
    if (!safety::isSafePath(entry.path))
        risks.add(ArchiveRisk::traversal);
    if (isLink(entry) && leadsOutAlone(entry))
        risks.add(ArchiveRisk::link);
    // Lowering is per character, so the tail alone gives the endings of the whole lowered path.
    const QString loweredTail = entry.path.right(16).toLower();
    const QStringView lowered = withoutFinalLineFeed(loweredTail);
    if (hasProgramEnding(lowered))
        risks.add(ArchiveRisk::executable);
    if (hasDisguisedEnding(lowered))
        risks.add(ArchiveRisk::disguisedName);
}

bool isLink(const ArchiveEntry &entry) {
    return entry.hardLink || !entry.linkTarget.isEmpty() || safety::attributesMarkLink(entry.attributes);
}

bool targetStaysInside(QStringView linkPath, QStringView target) {
    const std::optional<QString> link = normalPath(linkPath);
    if (!link || link->isEmpty() || target.isEmpty() || isAbsolute(target))
        return false;
    qsizetype depth = link->count(QLatin1Char('/'));
    for (const QStringView piece : piecesOf(target)) {
        if (piece != QLatin1String(".."))
            ++depth;
        else if (--depth < 0)
            return false;
    }
    return true;
}

LinkReport linkReport(const QList<ArchiveEntry> &entries) {
    return LinkJudge(entries).report();
}

void addLinkRisks(RiskSet &risks, const QList<ArchiveEntry> &entries) {
    if (linkReport(entries).firstOut)
        risks.add(ArchiveRisk::link);
}

QHash<QString, QString> insideSymbolicLinks(const QList<ArchiveEntry> &entries) {
    QHash<QString, QString> links;
    LinkJudge judge(entries);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ArchiveEntry &entry = entries.at(i);
        if (!entry.hardLink && isLink(entry) && judge.staysInside(i))
            links.insert(*normalPath(entry.path), entry.linkTarget);
    }
    return links;
}

std::optional<qsizetype> firstMemberOut(const QList<ArchiveEntry> &entries) {
    std::optional<qsizetype> first = linkReport(entries).firstOut;
    const qsizetype end = first.value_or(entries.size());
    for (qsizetype i = 0; i < end; ++i)
        if (!safety::isSafePath(entries.at(i).path))
            return i;
    return first;
}

qint64 expansionLimit(qint64 archiveSize, qint64 floor) {
    // A huge archive raises the limit past what 64 bits hold; it then cannot be exceeded.
    const qint64 ratioLimit = archiveSize > std::numeric_limits<qint64>::max() / bombRatio
                                  ? std::numeric_limits<qint64>::max()
                                  : archiveSize * bombRatio;
    return std::max(ratioLimit, floor);
}

void addSizeRisk(RiskSet &risks, qint64 unpackedBytes, qint64 archiveSize) {
    if (unpackedBytes > expansionLimit(archiveSize))
        risks.add(ArchiveRisk::bomb);
}

void addCountRisk(RiskSet &risks, qsizetype entryCount) {
    if (entryCount > manyEntriesLimit)
        risks.add(ArchiveRisk::manyEntries);
}

} // namespace safety

} // namespace vorodorez
