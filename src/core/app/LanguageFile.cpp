#include "core/app/LanguageFile.h"

#include "core/common/PrivateProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tolvex::language
{

namespace
{

// The value of a key, cut at the longest text allowed (never inside a character).
QString textOf(const PrivateProfile& file, const QString& section, const QString& key)
{
    QString text = file.value(section, key);
    if (text.size() > MaximumTextLength) {
        qsizetype end = MaximumTextLength;
        if (text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
    }
    return text;
}

} // namespace

QString LanguagePlan::message(int number) const
{
    for (const auto& [n, text] : messages)
        if (n == number)
            return text;
    return builtInMessage(number);
}

LanguagePlan readLanguageFile(const QString& path)
{
    const PrivateProfile file(path);
    LanguagePlan plan;
    plan.fileExists = file.exists() && !file.unreadable();

    const QString form = formSection();
    const std::vector<Target>& targets = formTargets();
    plan.form.reserve(qsizetype(targets.size()));
    QHash<QString, QString> read; // a key feeds many targets: each is read once
    for (const Target& t : targets) {
        const QString own = t.overrideKey();
        const QString& key = file.contains(form, own) ? own : t.key;
        auto text = read.constFind(key);
        if (text == read.constEnd())
            text = read.insert(key, textOf(file, form, key));
        plan.form << *text;
    }

    const QString materials = materialSection();
    plan.materials.reserve(materialCount);
    for (int i = 0; i < materialCount; ++i)
        plan.materials << textOf(file, materials, materialKey(i));

    const QString alloys = alloySection();
    plan.alloys.reserve(alloyCount);
    for (int i = 0; i < alloyCount; ++i)
        plan.alloys << textOf(file, alloys, alloyKey(i));

    const QString section = messageSection();
    for (const Message& m : messages()) {
        const QString text = textOf(file, section, messageKey(m.number));
        plan.messages.append({m.number, text.isEmpty() ? m.builtIn : text});
    }
    return plan;
}

QString chooseLanguageFile(bool russianChecked, bool englishChecked, const QString& current)
{
    if (russianChecked && !englishChecked)
        return russianFileName();
    if (englishChecked && !russianChecked)
        return englishFileName();
    return current;
}

QString locateLanguageFile(const QString& name, const QStringList& folders)
{
    if (name.isEmpty())
        return {};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        // A file larger than any language file is taken for none.
        if (const QFileInfo info(path); info.isFile() && info.size() <= PrivateProfile::MaximumSize)
            return path;
    }
    return {};
}

QList<QStringList> shippedMaterialLists(const QStringList& folders)
{
    QList<QStringList> lists;
    for (const QString& name : {russianFileName(), englishFileName()}) {
        const QString path = locateLanguageFile(name, folders);
        if (path.isEmpty())
            continue;
        const PrivateProfile file(path);
        QStringList materials;
        for (int i = 0; i < materialCount; ++i)
            materials << textOf(file, materialSection(), materialKey(i));
        lists << materials;
    }
    return lists;
}

} // namespace tolvex::language
