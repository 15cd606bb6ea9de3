#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString state; // the translation's type: empty when finished
};

struct Catalogue {
    QString language;
    QList<Message> messages;
};

Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // A text that counts something has one translation per plural form of the language.
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!numerus) {
                message.translation = xml.readElementText();
                catalogue.messages << message;
            }
        } else if (name == QLatin1String("numerusform")) {
            message.translation = xml.readElementText();
            catalogue.messages << message;
        }
    }
    if (xml.hasError())
        return {};
    return catalogue;
}

QString describe(const Message &message)
{
    return message.context + QLatin1String(": \"") + message.source + QLatin1Char('"');
}

// The language a catalogue is named after: ovelin-sudoku_es.ts is Spanish.
QString languageOfName(const QString &path)
{
    return QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
}

std::vector<std::string> cataloguePaths()
{
    std::vector<std::string> paths;
    for (const QString &path : QString::fromUtf8(TRANSLATION_CATALOGUES).split(QLatin1Char(',')))
        paths.push_back(path.toStdString());
    return paths;
}

QSet<QString> placeholders(const QString &text)
{
    // %1, %2, ... and the count %n of a text with plural forms.
    static const QRegularExpression placeholder(QStringLiteral("%[\\dn]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

int leadingBlanks(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char(' '))
        ++count;
    return count;
}

int trailingBlanks(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == QLatin1Char(' '))
        ++count;
    return count;
}

// What every translation keeps of its English text, whatever the language.
struct ShapeRule {
    const char *what;
    bool (*keeps)(const QString &source, const QString &translation);
};

const ShapeRule ShapeRules[] = {
    {"its placeholders",
     [](const QString &s, const QString &t) { return placeholders(s) == placeholders(t); }},
    {"its short|long hint split",
     [](const QString &s, const QString &t) {
         return s.count(QLatin1Char('|')) == t.count(QLatin1Char('|'));
     }},
    {"its menu mnemonic",
     [](const QString &s, const QString &t) {
         return s.count(QLatin1Char('&')) == t.count(QLatin1Char('&'));
     }},
    {"its closing exclamation mark",
     [](const QString &s, const QString &t) {
         return s.endsWith(QLatin1Char('!')) == t.endsWith(QLatin1Char('!'));
     }},
    {"its leading and trailing blanks",
     [](const QString &s, const QString &t) {
         return leadingBlanks(s) == leadingBlanks(t) && trailingBlanks(s) == trailingBlanks(t);
     }},
};

} // namespace

class CatalogueTest : public ::testing::TestWithParam<std::string>
{
protected:
    QString path() const { return QString::fromStdString(GetParam()); }
};

// Runs lupdate over the sources into a copy of the catalogue: a text the catalogue lacks
// comes back unfinished, a text the sources no longer have comes back vanished or obsolete.
TEST_P(CatalogueTest, TranslatesEveryTextOfTheSourcesAndNoOther)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(path()).fileName());
    ASSERT_TRUE(QFile::copy(path(), copy)) << GetParam();

    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(TRANSLATED_SOURCES).split(QLatin1Char(','));
    arguments << QStringLiteral("-locations") << QStringLiteral("none")
              << QStringLiteral("-tr-function-alias") << QStringLiteral(TRANSLATION_FUNCTION_ALIAS)
              << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const Catalogue updated = readCatalogue(copy);
    ASSERT_FALSE(updated.messages.isEmpty());
    QStringList incomplete;
    for (const Message &message : updated.messages) {
        if (!message.state.isEmpty() || message.translation.isEmpty())
            incomplete << QLatin1Char('[') + message.state + QLatin1String("] ") +
                              describe(message);
    }
    EXPECT_TRUE(incomplete.isEmpty()) << incomplete.join(QLatin1Char('\n')).toStdString();
}

TEST_P(CatalogueTest, KeepsTheShapeOfEachEnglishText)
{
    const Catalogue catalogue = readCatalogue(path());
    ASSERT_FALSE(catalogue.messages.isEmpty()) << GetParam();
    EXPECT_EQ(catalogue.language, languageOfName(path()));

    QStringList broken;
    for (const Message &message : catalogue.messages) {
        for (const ShapeRule &rule : ShapeRules) {
            if (!rule.keeps(message.source, message.translation)) {
                broken << describe(message) + QLatin1String(" loses ") + QLatin1String(rule.what) +
                              QLatin1String(" in \"") + message.translation + QLatin1Char('"');
            }
        }
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

// The English texts put a blank before "!"; Spanish and German put nothing there, French the
// no-break space that keeps the mark on the line of its word.
TEST_P(CatalogueTest, PunctuatesTheExclamationMarkAsItsLanguageDoes)
{
    const Catalogue catalogue = readCatalogue(path());
    ASSERT_FALSE(catalogue.messages.isEmpty()) << GetParam();
    const QString before =
        catalogue.language == QLatin1String("fr") ? QStringLiteral("\u00a0!") : QStringLiteral("!");
    static const QRegularExpression mark(QStringLiteral("[ \u00a0]?!"));
    QStringList wrong;
    int marks = 0;
    for (const Message &message : catalogue.messages) {
        for (const QRegularExpressionMatch &match : mark.globalMatch(message.translation)) {
            ++marks;
            if (match.captured() != before)
                wrong << describe(message) + QLatin1String(" as \"") + message.translation +
                             QLatin1Char('"');
        }
    }
    EXPECT_GT(marks, 0);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueTest, ::testing::ValuesIn(cataloguePaths()),
    [](const ::testing::TestParamInfo<std::string> &info) {
        return languageOfName(QString::fromStdString(info.param)).toStdString();
    });
