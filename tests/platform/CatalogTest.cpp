// The catalogs as data with rules: each holds every text the sources mark, finished, and no
// other; each translation keeps the source's placeholders, the names a user types (options,
// variables, commands), its accelerator and its key names.
#include "platform/Translation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Parses the translation files into plain structs, runs them through one rule checker and fails
// with its fault lines. readCatalogs feeds readCatalog's results to the tests, and faults applies
// the small text helpers to each message, comparing what they find in the source with what they
// find in the translation. The checker itself is tested on hand-made messages, so a rule that
// stops firing is noticed even while the real files are in order. Another test runs lupdate over
// temporary copies and reads those back with the same reader, and the last compares the languages
// on disk with those the program reports.
const QString catalogFolder = QStringLiteral(DORVEX_SOURCE_DIR "/data/translations");

// One entry of a catalog. The context is part of its identity, since the same source text may be
// translated differently in two contexts.
struct Message {
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished one
    QStringList forms; // one, or one for each plural form
};

struct Catalog {
    QString language;
    std::vector<Message> messages;
};

// Reads the file in one forward pass, filling the message added last. A context's name has to come
// before its messages, and a message's start before its source and translation, because back() is
// used without a check.
Catalog readCatalog(const QString& path)
{
    // The seven characters dropped are "dorvex_": "dorvex_pt_BR.ts" gives "pt_BR".
    Catalog catalog { QFileInfo(path).completeBaseName().mid(7), {} };
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a catalog.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            catalog.messages.push_back({ context, {}, {}, {} });
        } else if (xml.name() == u"source") {
            catalog.messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message& message = catalog.messages.back();
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // With numerus="yes" the text is left unread, so that the loop goes on to the
            // numerusform elements inside and each adds its own form. Reading it here would
            // consume them and merge the plurals into one string.
            if (xml.attributes().value(QStringLiteral("numerus")) != u"yes")
                message.forms.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (xml.name() == u"numerusform") {
            catalog.messages.back().forms.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalog;
}

std::vector<Catalog> readCatalogs(const QString& folder)
{
    std::vector<Catalog> catalogs;
    // Sorted by file name, which gives the languages a fixed order for the comparison with
    // Translation::catalogs().
    for (const QString& name : QDir(folder).entryList({ QStringLiteral("dorvex_*.ts") }, QDir::Files, QDir::Name))
        catalogs.push_back(readCatalog(folder + "/" + name));
    return catalogs;
}

// Whole matches in the order of the text, repeats kept, so callers can compare how often something
// occurs as well as whether it does.
QStringList matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// Placeholders are filled by number, in any order: each one the source has, as often.
QStringList placeholders(const QString& text)
{
    // One digit only, or the n of a plural count. A conversion such as %Y is not matched here;
    // literals looks after those.
    static const QRegularExpression pattern(QStringLiteral("%[1-9n]"));
    QStringList found = matches(text, pattern);
    // Sorting makes the order irrelevant but keeps repeats: "--max %2 ... --min %1" equals a
    // source with %1 before %2, while "%1 (%1) %2" does not.
    found.sort();
    return found;
}

// What a user types or reads back as written: options (--pick, -platform), variables and
// metavariables (LC_ALL, DATE), quoted commands ('xvfb-run -a'), strftime conversions (%Y).
QStringList literals(const QString& source)
{
    // The lookbehinds keep a hyphen inside a word, or the apostrophe of "today's", from starting a
    // match. A quoted command is consumed whole, so the -a in 'xvfb-run -a' is not reported a
    // second time as an option. %n is left out because placeholders already counts it.
    static const QRegularExpression pattern(QStringLiteral(
        R"((?<![\w-])--?[a-z][a-z0-9-]*|\b[A-Z][A-Z0-9_]{2,}\b|(?<![A-Za-z])'[^'\n]+'(?![A-Za-z])|%[A-Za-mo-z])"));
    return matches(source, pattern);
}

// The accelerators of a text: each '&' before a character that is not another '&'.
QStringList accelerators(const QString& text)
{
    // A doubled "&&" is matched as a pair and captures nothing, so its second '&' cannot be taken
    // for the start of an accelerator. "&Retry" gives "R".
    static const QRegularExpression pattern(QStringLiteral("&(?:&|(.))"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        if (const QString marked = it.next().captured(1); !marked.isEmpty())
            found << marked;
    }
    return found;
}

// A key sequence as the tooltips name one: key names joined by '+', "Shift+Page Up".
bool isKeySequence(const QString& source)
{
    // At least one '+' is required: "Shift+Page Up" is a sequence, "Page Up" alone is not.
    static const QRegularExpression pattern(QStringLiteral(R"(^[A-Z][A-Za-z ]*(\+[A-Z][A-Za-z ]*)+$)"));
    return pattern.match(source).hasMatch();
}

// What is wrong with one catalog, a line for each fault.
std::vector<std::string> faults(const Catalog& catalog)
{
    std::vector<std::string> found;
    // Filled before any rule runs, because a key may be listed alone after the sequence that uses
    // it. The separator keeps different pairs of context and source from running together into the
    // same key. For a plural message the first form stands for the translation.
    std::map<QString, QString> translationOf; // context + source -> translation
    for (const Message& message : catalog.messages) {
        if (!message.forms.isEmpty())
            translationOf[message.context + '\x1f' + message.source] = message.forms.front();
    }
    // Shared by the whole catalog, whatever the context: the first name seen for a modifier is the
    // one later sequences are held to.
    std::map<QString, QString> modifiers; // "Shift" -> its name in this catalog
    for (const Message& message : catalog.messages) {
        const auto fault = [&](const QString& what) {
            // All four values go into a single arg call. Chained calls would replace a "%1" inside
            // the quoted source text with the next value.
            found.push_back(QStringLiteral("%1, %2 \"%3\": %4").arg(catalog.language, message.context, message.source, what).toStdString());
        };
        if (!message.type.isEmpty())
            fault(message.type);
        if (message.forms.isEmpty())
            fault(QStringLiteral("no translation"));
        for (const QString& form : message.forms) {
            if (form.isEmpty()) {
                fault(QStringLiteral("an empty translation"));
                // An empty form would also fail the placeholder and literal rules; stopping here
                // leaves one line for one mistake.
                continue;
            }
            if (placeholders(form) != placeholders(message.source))
                fault(QStringLiteral("placeholders %1 where the source has %2").arg(placeholders(form).join(' '), placeholders(message.source).join(' ')));
            for (const QString& literal : literals(message.source)) {
                // Only a loss counts: a translation may repeat an option more often than the
                // source does.
                if (form.count(literal) < message.source.count(literal))
                    fault(QStringLiteral("%1 is lost in \"%2\"").arg(literal, form));
            }
            // The number of accelerators has to agree, not the letter, so "キャンセル(&C)" passes for
            // "&Cancel". The marked character is looked at only once the numbers agree.
            if (const QStringList marked = accelerators(form); marked.size() != accelerators(message.source).size())
                fault(QStringLiteral("%1 accelerators in \"%2\"").arg(marked.size()).arg(form));
            else if (!marked.isEmpty() && !marked.front().front().isLetterOrNumber())
                fault(QStringLiteral("the accelerator marks '%1'").arg(marked.front()));
            if (!isKeySequence(message.source))
                continue;
            const QStringList keys = message.source.split('+'), names = form.split('+');
            if (keys.size() != names.size()) {
                fault(QStringLiteral("\"%1\" does not name %2 keys").arg(form).arg(keys.size()));
                // The comparisons below index names by the positions of keys, so both lists must
                // have the same length. "Umschalt Bild auf" splits into one name where "Shift+Page
                // Up" has two.
                continue;
            }
            // The last key is compared with its own entry in the same context; without such an
            // entry there is nothing to contradict.
            const auto alone = translationOf.find(message.context + '\x1f' + keys.back());
            if (alone != translationOf.end() && alone->second != names.back())
                fault(QStringLiteral("the key is \"%1\" here and \"%2\" alone").arg(names.back(), alone->second));
            // Stops before the last key, which was handled above. emplace leaves an existing entry
            // alone, so after "Umschalt" for Shift, a later "Hochstell" is compared with it and
            // reported.
            for (qsizetype i = 0; i + 1 < keys.size(); ++i) {
                const auto [known, fresh] = modifiers.emplace(keys[i], names[i]);
                if (!fresh && known->second != names[i])
                    fault(QStringLiteral("%1 is \"%2\" here and \"%3\" elsewhere").arg(keys[i], names[i], known->second));
            }
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(Catalogs, KeepPlaceholdersKeyNamesAndAccelerators)
{
    const std::vector<Catalog> catalogs = readCatalogs(catalogFolder);
    ASSERT_FALSE(catalogs.empty());
    const Catalog& german = *std::find_if(catalogs.begin(), catalogs.end(), [](const Catalog& c) { return c.language == "de"; });
    for (const Catalog& catalog : catalogs) {
        // An equal number of messages shows a text missing from one language, which the rules in
        // faults cannot see because they look at one catalog at a time.
        EXPECT_EQ(catalog.messages.size(), german.messages.size()) << catalog.language.toStdString();
        const std::vector<std::string> found = faults(catalog);
        EXPECT_TRUE(found.empty()) << joined(found);
    }
}

// The rules above, each shown a translation that breaks it.
TEST(Catalogs, TheRulesFindEachKindOfFault)
{
    // Builds a message with a single form; the default empty type makes it a finished one.
    const auto one = [](const char* context, const char* source, const char* translation, const char* type = "") {
        return Message { context, source, type, { translation } };
    };
    const struct {
        const char* fault;
        std::vector<Message> messages;
    } cases[] = {
        { "placeholders %1 where", { one("Invocation", "--min %1 lies after --max %2.", "--min %1 liegt nach --max.") } },
        { "placeholders %1 %1 %2 where", { one("Invocation", "--min %1 lies after --max %2.", "--min %1 (%1) liegt nach --max %2.") } },
        { "placeholders %1 %n where", { one("Dorvex", "Chosen: %1", "Gewählt: %1 %n") } },
        { "--pick is lost", { one("Invocation", "--%1 goes with --pick.", "--%1 gehört zu pick.") } },
        { "DISPLAY is lost", { one("Application", "no display is set (DISPLAY is empty)", "keine Anzeige (Anzeige ist leer)") } },
        { "'xvfb-run -a' is lost", { one("Application", "run it under 'xvfb-run -a'", "unter xvfb-run -a starten") } },
        { "%Y is lost", { one("Invocation", "(default %Y%m%d)", "(Vorgabe %m%d)") } },
        { "0 accelerators", { one("MessageBox", "&Retry", "Wiederholen") } },
        { "2 accelerators", { one("MessageBox", "&Retry", "&Wieder&holen") } },
        { "the accelerator marks ' '", { one("MessageBox", "&Retry", "& Wiederholen") } },
        { "does not name 2 keys", { one("Calendar", "Shift+Page Up", "Umschalt Bild auf") } },
        { "the key is \"Bild ab\" here and \"Bild auf\" alone",
            { one("Calendar", "Page Up", "Bild auf"), one("Calendar", "Shift+Page Up", "Umschalt+Bild ab") } },
        { "Shift is \"Hochstell\" here and \"Umschalt\" elsewhere",
            { one("Calendar", "Shift+Page Up", "Umschalt+Bild auf"), one("Calendar", "Shift+Page Down", "Hochstell+Bild ab") } },
        { "unfinished", { one("Calendar", "Next year", "Nächstes Jahr", "unfinished") } },
        { "an empty translation", { one("Calendar", "Next year", "") } },
    };
    for (const auto& c : cases) {
        const std::vector<std::string> found = faults({ "xx", c.messages });
        // Exactly one fault is expected, so each example breaks one rule and leaves the others
        // content. A rule that began to overlap another would show up here.
        EXPECT_EQ(found.size(), 1u) << c.fault << "\n"
                                    << joined(found);
        EXPECT_TRUE(!found.empty() && found.front().find(c.fault) != std::string::npos) << c.fault << "\n"
                                                                                        << joined(found);
    }
    // The other side: correct translations that a stricter rule would reject, with placeholders in
    // another order, an accelerator in brackets, a key listed after its sequence and an apostrophe
    // in the source.
    const std::vector<std::string> none = faults({ "xx",
        { one("Calendar", "Shift+Page Up", "Umschalt+Bild auf"), one("Calendar", "Page Up", "Bild auf"),
            one("Invocation", "--min %1 lies after --max %2.", "--max %2 est antérieur à --min %1."),
            one("MessageBox", "&Cancel", "キャンセル(&C)"), one("main", "today's date cannot be shown (%1); give one with --date.", "bugünün tarihi gösterilemiyor (%1); --date ile bir tarih verin.") } });
    EXPECT_TRUE(none.empty()) << joined(none);
}

// lupdate gathers what the sources mark into copies of the catalogs: a text no catalog holds
// comes in unfinished, one the sources dropped goes out as vanished.
TEST(Catalogs, EachHoldsEveryMarkedTextAndNoOther)
{
    // lupdate rewrites the files it is given, so it works on copies, and the directory is deleted
    // with this object at the end of the test.
    const QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    // Teaches lupdate the project's own marking functions: translated is read like translate, and
    // toTranslate like QT_TRANSLATE_NOOP. Without the aliases, texts marked that way would not be
    // gathered.
    QStringList arguments { QStringLiteral("-tr-function-alias"), QStringLiteral("translate+=translated,QT_TRANSLATE_NOOP+=toTranslate"),
        QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h") };
    for (const QString& folder : QStringLiteral(DORVEX_MARKED_FOLDERS).split(','))
        arguments << QStringLiteral(DORVEX_SOURCE_DIR "/") + folder;
    // Has to follow the source folders: the names after -ts are the catalogs to update.
    arguments << QStringLiteral("-ts");
    std::size_t copied = 0;
    for (const QString& name : QDir(catalogFolder).entryList({ QStringLiteral("dorvex_*.ts") }, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(catalogFolder + "/" + name, copies.filePath(name)));
        arguments << copies.filePath(name);
        ++copied;
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(DORVEX_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Catalog> gathered = readCatalogs(copies.path());
    // Guards the loop below, which would pass without checking anything if no copy were read back.
    EXPECT_EQ(gathered.size(), copied);
    for (const Catalog& catalog : gathered) {
        for (const Message& message : catalog.messages) {
            EXPECT_TRUE(message.type.isEmpty()) << catalog.language.toStdString() << ", " << message.context.toStdString()
                                                << " \"" << message.source.toStdString() << "\": " << message.type.toStdString();
        }
    }
}

TEST(Catalogs, EveryCatalogIsBuiltIntoTheProgram)
{
    std::vector<std::string> written;
    for (const Catalog& catalog : readCatalogs(catalogFolder))
        written.push_back(catalog.language.toStdString());
    // Compares the full lists, order included, so a catalog on disk that is not built in fails
    // just as a built-in one without a file does.
    EXPECT_EQ(Translation::catalogs(), written);
    // The languages of the major desktops.
    for (const char* language : { "ar", "cs", "de", "es", "fr", "he", "it", "ja", "ko", "nl", "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN" })
        EXPECT_NE(std::find(written.begin(), written.end(), language), written.end()) << language;
}

} // namespace
