/*
 * Keeps text pairs in a list and finds keys by a linear scan, so keys and iteration give back the
 * order of first insertion.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace vorodorez {

// Text to text, keeping keys in the order they were first inserted; replacing a value keeps its place.
class OrderedTextMap {
public:
    using Pair = std::pair<QString, QString>;

    OrderedTextMap() = default;
    // A key listed twice keeps its first position and its last value.
    OrderedTextMap(std::initializer_list<Pair> pairs) {
        for (const Pair &pair : pairs)
            insert(pair.first, pair.second);
    }

    bool contains(const QString &key) const { return find(key) >= 0; }
    // Empty when the key is absent.
    QString value(const QString &key) const {
        // An absent key and a key stored with an empty value both give an empty string here;
        // contains tells them apart.
        const qsizetype at = find(key);
        return at < 0 ? QString() : m_pairs.at(at).second;
    }
    void insert(const QString &key, const QString &value) {
        const qsizetype at = find(key);
        if (at < 0)
            m_pairs.append({key, value});
        else
            m_pairs[at].second = value;
    }
    // Values from other win, but keys already here keep their place and new keys go to the end:
    // {a:1, b:2} merged with {b:3, c:4} gives a:1, b:3, c:4.
    void merge(const OrderedTextMap &other) {
        for (const Pair &pair : other.m_pairs)
            insert(pair.first, pair.second);
    }
    QStringList keys() const {
        QStringList keys;
        for (const Pair &pair : m_pairs)
            keys.append(pair.first);
        return keys;
    }
    qsizetype size() const { return m_pairs.size(); }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    QList<Pair>::const_iterator begin() const { return m_pairs.cbegin(); }
    QList<Pair>::const_iterator end() const { return m_pairs.cend(); }
    // Compares the pairs in order, so two maps holding the same pairs in different orders are
    // unequal.
    bool operator==(const OrderedTextMap &) const = default;

private:
    qsizetype find(const QString &key) const {
        for (qsizetype at = 0; at < m_pairs.size(); ++at) {
            if (m_pairs.at(at).first == key)
                return at;
        }
        return -1;
    }

    QList<Pair> m_pairs;
};

} // namespace vorodorez
