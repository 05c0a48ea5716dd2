// Checks the translation packs' sources and what the build made of them: every numbered
// text is translated, and no translation loses or reorders a printf conversion or a list
// separator the program relies on.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/qt/LanguageLoader.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr const char* kPacks[] = {"ENU", "CAT"};

struct Message {
  QString source;
  QString translation;
};

// The compiled messages of a .ts file: those not marked vanished or obsolete.
std::vector<Message> ReadMessages(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  Message current;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"source") {
      current.source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      const bool compiled = type != "vanished" && type != "obsolete";
      // A plural message holds one form per number, each a translation of its own.
      QString text;
      while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                               xml.name() == u"translation")) {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == u"numerusform" && compiled) {
          messages.push_back({current.source, xml.readElementText()});
        }
      }
      if (compiled && !text.trimmed().isEmpty()) messages.push_back({current.source, text});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// printf conversions (%d, %.3f, %s...), Qt's plural count (%n) and numbered arguments (%1),
// in order.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression conversion(
      "%(?:%|[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:hh|h|ll|l|L|z)?[diouxXeEfFgGcspn]|[0-9]+)");
  QStringList found;
  for (const auto& match : conversion.globalMatch(text)) found << match.captured();
  return found;
}

QString TsPath(const char* code) {
  return QString(TESSARO_TRANSLATION_SOURCES) + "/Tessaro" + code + ".ts";
}

TEST(TranslationPackTest, TranslationsKeepTheConversionsOfTheirSources) {
  for (const char* code : kPacks) {
    for (const Message& message : ReadMessages(TsPath(code))) {
      if (message.translation.isEmpty()) continue;
      EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source))
          << code << ": " << message.translation.toStdString();
    }
  }
}

TEST(TranslationPackTest, ThePlaceholderReaderSeesEveryKind) {
  EXPECT_EQ(Placeholders("%d de %5.1f, %s al %1%% [P+]%,"),
            (QStringList{"%d", "%5.1f", "%s", "%1", "%%"}));
}

// The lists keep their separators; the open filter keeps its patterns as they are.
TEST(TranslationPackTest, ListsKeepTheirShape) {
  struct ListText {
    int id;
    QString separator;
  };
  const ListText lists[] = {{129, "\n"}, {130, ","}, {131, ","}, {62502, "|"}};
  for (const char* code : kPacks) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(TESSARO_BUILT_PACKS) + "/Tessaro" + code + ".qm"));
    const auto translations = StringTableTranslations(translator);
    for (const ListText& list : lists) {
      SCOPED_TRACE(std::string(code) + " " + std::to_string(list.id));
      ASSERT_TRUE(translations.contains(list.id));
      const QStringList source = QString::fromStdString(LoadString(list.id)).split(list.separator);
      const QStringList translated =
          QString::fromStdString(translations.at(list.id)).split(list.separator);
      ASSERT_EQ(translated.size(), source.size());
      if (list.id != 62502) continue;
      for (qsizetype pattern = 1; pattern < source.size(); pattern += 2) {
        EXPECT_EQ(translated[pattern], source[pattern]);
      }
    }
  }
}

TEST(TranslationPackTest, EveryNumberedTextIsTranslated) {
  for (const char* code : kPacks) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(TESSARO_BUILT_PACKS) + "/Tessaro" + code + ".qm"));
    const auto translations = StringTableTranslations(translator);
    for (const BuiltInString& entry : BuiltInStrings()) {
      EXPECT_TRUE(translations.contains(entry.id)) << code << " lacks " << entry.id;
    }
  }
}

}  // namespace
}  // namespace tessaro
