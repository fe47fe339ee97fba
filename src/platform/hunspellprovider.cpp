// SPDX-License-Identifier: GPL-3.0-or-later
#include "hunspellprovider.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

// One open dictionary with the user's own words added. Words cross into Hunspell through encode
// and come back through decode, both governed by m_latin1.
class HunspellEngine : public SpellEngine {
public:
    HunspellEngine(const QString& aff, const QString& dic, const QString& personalFile)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData()),
          m_personalFile(personalFile)
    {
        const QString encoding = QString::fromStdString(m_hunspell.get_dict_encoding()).toUpper();
        // Must be set before the personal words are read, since encode goes by it.
        m_latin1 = encoding == QLatin1String("ISO8859-1") || encoding == QLatin1String("ISO-8859-1");
        QFile personal(m_personalFile);
        // A personal file that is missing or cannot be opened just means no words are added.
        if (!m_personalFile.isEmpty() && personal.open(QIODevice::ReadOnly)) {
            QTextStream in(&personal);
            while (!in.atEnd()) {
                const QString word = in.readLine().trimmed();
                if (!word.isEmpty())
                    if (auto bytes = encode(word))
                        m_hunspell.add(*bytes);
            }
        }
    }

    bool isCorrect(const QString& word) override
    {
        const auto bytes = encode(word);
        // A word the dictionary cannot even spell is not its to judge.
        return !bytes || m_hunspell.spell(*bytes);
    }

    QStringList suggestions(const QString& word) override
    {
        // Stays empty for a word the dictionary's encoding cannot hold.
        QStringList out;
        if (const auto bytes = encode(word))
            for (const std::string& s : m_hunspell.suggest(*bytes))
                out << decode(s);
        return out;
    }

    bool addToPersonal(const QString& word) override
    {
        // The running engine learns the word first, so it counts as correct for this session even
        // when the file cannot be written. With a personal file the result tells whether the write
        // went through; without one, whether the word could be encoded.
        const auto bytes = encode(word);
        if (bytes)
            m_hunspell.add(*bytes);
        if (m_personalFile.isEmpty())
            return bytes.has_value();
        const QString folder = QFileInfo(m_personalFile).absolutePath();
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            return false;
        QFile personal(m_personalFile);
        // Appending keeps the words added earlier; the file is UTF-8 with one word a line,
        // whatever the dictionary's encoding.
        if (!personal.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        return personal.write((word + QLatin1Char('\n')).toUtf8()) > 0;
    }

private:
    std::optional<std::string> encode(const QString& word) const
    {
        if (!m_latin1)
            return word.toStdString();
        // Checked first because toLatin1 would replace what it cannot hold and a different word
        // would be looked up: "é" (U+00E9) passes, "œ" (U+0153) gives no value.
        for (QChar c : word)
            if (c.unicode() > 0xFF)
                return std::nullopt;
        return word.toLatin1().toStdString();
    }
    QString decode(const std::string& s) const
    {
        return m_latin1 ? QString::fromLatin1(s.data(), qsizetype(s.size()))
                        : QString::fromUtf8(s.data(), qsizetype(s.size()));
    }

    Hunspell m_hunspell;
    QString m_personalFile;
    bool m_latin1 = false;
};

// Takes 1 to 16 letters, digits or "_". That keeps out "/" and ".", which could lead to another
// folder, and "*" and "?", which would act as wildcards in findDictionary's file filter.
bool safeLanguage(const QString& language)
{
    if (language.isEmpty() || language.size() > 16)
        return false;
    for (QChar c : language)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return false;
    return true;
}

} // namespace

HunspellProvider::HunspellProvider(const QString& personalFolder, QStringList dictionaryFolders)
    : m_personalFolder(personalFolder), m_folders(std::move(dictionaryFolders))
{
}

QStringList HunspellProvider::defaultFolders()
{
    QStringList folders;
    // Folders from DICPATH come first, and findDictionary takes the first match, so they win over
    // the system's.
    for (const QString& d : qEnvironmentVariable("DICPATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << d;
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    return folders;
}

QString HunspellProvider::findDictionary(const QString& language) const
{
    // The name becomes part of a path: letters, digits and "_" only.
    if (!safeLanguage(language))
        return {};
    // A dictionary counts only when its .aff and .dic lie in the same folder; the .aff path stands
    // for both.
    for (const QString& folder : m_folders) {
        const QString aff = folder + QLatin1Char('/') + language + QStringLiteral(".aff");
        if (QFileInfo::exists(aff) && QFileInfo::exists(folder + QLatin1Char('/') + language + QStringLiteral(".dic")))
            return aff;
    }
    // A name with a country is looked up exactly as given. This also ends the recursion below,
    // whose name always contains "_".
    if (language.contains(QLatin1Char('_')))
        return {};
    // "fr": the country of the same name first ("fr_FR"), else the first there is.
    const QString same = findDictionary(language + QLatin1Char('_') + language.toUpper());
    if (!same.isEmpty())
        return same;
    for (const QString& folder : m_folders) {
        // Sorted by name within each folder, so "en", having no "en_EN", gets "en_AU" before
        // "en_GB" when both are in the same folder.
        const QStringList found = QDir(folder).entryList({language + QStringLiteral("_*.aff")}, QDir::Files, QDir::Name);
        for (const QString& f : found) {
            const QString path = folder + QLatin1Char('/') + f;
            // Cuts the four characters of ".aff" to look for the matching .dic; an .aff without
            // one is passed over.
            if (QFileInfo::exists(path.chopped(4) + QStringLiteral(".dic")))
                return path;
        }
    }
    return {};
}

std::unique_ptr<SpellEngine> HunspellProvider::open(const QString& language)
{
    const QString aff = findDictionary(language);
    if (aff.isEmpty())
        return nullptr;
    const QString dic = aff.chopped(4) + QStringLiteral(".dic");
    // Named after the dictionary found, not the language asked for: "fr" resolved to "fr_FR" uses
    // personal-fr_FR.dic, the same file as asking for "fr_FR". Without a personal folder the path
    // stays empty and added words last only as long as the engine.
    const QString personal = m_personalFolder.isEmpty()
        ? QString()
        : m_personalFolder + QStringLiteral("/personal-") + QFileInfo(aff).completeBaseName() + QStringLiteral(".dic");
    return std::make_unique<HunspellEngine>(aff, dic, personal);
}
