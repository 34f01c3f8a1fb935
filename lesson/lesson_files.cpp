#include "lesson/lesson_files.h"

#include <tinyxml.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>

#include "common/my_messages.h"
#include "platform/codepage.h"
#include "platform/file_util.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/str_to_int.h"
#include "platform/utf8.h"
#include "lesson/language_names.h"

namespace {

constexpr double kLesxVersion = 2.0;

// --- reading --------------------------------------------------------------

// The text of an element as TinyXML gives it (entities decoded, white space
// condensed): the first child when it is text, else empty.
std::string_view TextOf(const TiXmlElement* element) {
    const TiXmlNode* child = element->FirstChild();
    if (child) {
        if (const TiXmlText* text = child->ToText()) return text->ValueStr();
    }
    return {};
}

QString DecodedText(const TiXmlElement* element) {
    return platform::Utf8Decode(TextOf(element));
}

bool Named(const TiXmlElement* element, const char* name) {
    return std::strcmp(element->Value(), name) == 0;
}

const TiXmlElement* Required(const TiXmlElement* parent, const char* name) {
    const TiXmlElement* child = parent->FirstChildElement(name);
    if (!child) {
        throw LesxError("element \"" + std::string(name) + "\" missing in \"" + parent->ValueStr() +
                        "\"");
    }
    return child;
}

void RequireChildElement(const TiXmlElement* element) {
    if (!element->FirstChildElement()) {
        throw LesxError("element \"" + element->ValueStr() + "\" holds no element");
    }
}

// A whole number as the class library converts it (StrToInt); anything else
// is a conversion error.
int32_t WholeNumber(const TiXmlElement* element) {
    std::string_view text = TextOf(element);
    auto value = platform::TryStrToInt(text);
    if (!value) {
        throw LesxError("\"" + std::string(text) + "\" in element \"" + element->ValueStr() +
                        "\" is not a whole number");
    }
    return *value;
}

// An integer attribute read as stream extraction reads it: leading white
// space skipped, an optional sign, then digits up to the first other
// character ("3x" is 3). No digit at the start, or a value outside the
// 32-bit range, is an error.
bool ExtractInt(const char* s, int32_t& out) {
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\v' || *s == '\f' || *s == '\r') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    if (*s < '0' || *s > '9') return false;
    int64_t value = 0;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; *s >= '0' && *s <= '9'; ++s) {
        value = value * 10 + (*s - '0');
        if (value > limit) return false;
    }
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

int32_t IntAttribute(const TiXmlElement* element, const char* name) {
    const char* text = element->Attribute(name);
    if (!text) return 0;
    int32_t value = 0;
    if (!ExtractInt(text, value)) {
        throw LesxError("attribute " + std::string(name) + "=\"" + text + "\" is not a number");
    }
    return value;
}

// Loads path as an XML document. A missing, unreadable, empty or
// not well-formed file shows "File_Not_Found" + path.
bool LoadDocument(const std::string& path, TiXmlDocument& doc, QObject* owner) {
    bool loaded = false;
    if (platform::FileExists(path)) {
        try {
            // No row and column tracking: it costs a third of the parse and
            // the messages name the card instead.
            doc.SetTabSize(0);
            loaded = doc.LoadFile(path.c_str());
        } catch (const std::exception&) {
            loaded = false;
        }
    }
    if (!loaded) LessonFiles::ShowFileNotFound(owner, path);
    return loaded;
}

const TiXmlElement* StackElement(const TiXmlDocument& doc) {
    const TiXmlElement* stack = doc.FirstChildElement("stack");
    if (!stack) throw LesxError("no element \"stack\"");
    return stack;
}

double StackVersion(const TiXmlElement* stack) {
    const char* text = stack->Attribute("version");
    if (!text) throw LesxError("element \"stack\" has no attribute \"version\"");
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double version = 0;
    in >> version;
    if (in.fail()) throw LesxError("version \"" + std::string(text) + "\" is not a number");
    return version;
}

void ReportError(const std::string& path, const char* what) {
    std::fprintf(stderr, "Error: %s: %s\n", path.c_str(), what);
}

std::shared_ptr<platform::Font> CopyOf(const std::shared_ptr<platform::Font>& font) {
    return std::make_shared<platform::Font>(font ? *font : platform::Font{});
}

void ReadCard(const TiXmlElement* element, card& c) {
    c.stage = IntAttribute(element, "stage");
    c.rating = IntAttribute(element, "rating");
    RequireChildElement(element);
    for (const TiXmlElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string& name = e->ValueStr();
        if (name == "question")
            c.question = DecodedText(e);
        else if (name == "answer")
            c.answer = DecodedText(e);
        else if (name == "transcription" || name == "comment")
            c.transcription = DecodedText(e);
        else if (name == "question_comment")
            c.question_comment = DecodedText(e);
        else if (name == "answer_comment")
            c.answer_comment = DecodedText(e);
        else if (name == "examples")
            c.examples = LessonFiles::ReadLesxExamples(e);
    }
    // Stages outside 0..3 fit no group and would break the ranges: a
    // negative stage starts over, anything above 3 counts as learned.
    if (c.stage < 0) c.stage = 0;
    if (c.stage > 3) c.stage = 3;
}

// --- writing --------------------------------------------------------------

void Indent(std::string& out, int n) {
    out.append(static_cast<size_t>(n), ' ');
}

// Escapes text into out, without the bytes of 32 or less at either end
// (trimming first gives the same as trimming the escaped text, since an
// entity neither starts nor ends with such a byte).
void AppendEscaped(std::string& out, std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    size_t run = begin;
    for (size_t i = begin; i < end; ++i) {
        const char* entity;
        switch (text[i]) {
            case '<':
                entity = "&lt;";
                break;
            case '>':
                entity = "&gt;";
                break;
            case '&':
                entity = "&amp;";
                break;
            case '"':
                entity = "&quot;";
                break;
            case '\'':
                entity = "&apos;";
                break;
            default:
                continue;
        }
        out.append(text.data() + run, i - run);
        out += entity;
        run = i + 1;
    }
    out.append(text.data() + run, end - run);
}

void TextElement(std::string& out, int indent, std::string_view tag, std::string_view bytes) {
    Indent(out, indent);
    out += '<';
    out += tag;
    out += '>';
    AppendEscaped(out, bytes);
    out += "</";
    out += tag;
    out += ">\r\n";
}

void TextElement(std::string& out, int indent, std::string_view tag, const QString& text) {
    TextElement(out, indent, tag, std::string_view(platform::Utf8Encode(text)));
}

void AppendNumber(std::string& out, long long value) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

void NumberElement(std::string& out, int indent, std::string_view tag, long long value) {
    Indent(out, indent);
    out += '<';
    out += tag;
    out += '>';
    AppendNumber(out, value);
    out += "</";
    out += tag;
    out += ">\r\n";
}

void Line(std::string& out, int indent, std::string_view text) {
    Indent(out, indent);
    out += text;
    out += "\r\n";
}

void LanguageBlock(std::string& out, std::string_view tag, const QString& language,
                   const std::shared_ptr<platform::Font>& font) {
    Indent(out, 5);
    out += '<';
    out += tag;
    out += ">\r\n";
    TextElement(out, 8, "name", language);
    out += LessonFiles::LesxFontBlock(font ? *font : platform::Font{});
    Indent(out, 5);
    out += "</";
    out += tag;
    out += ">\r\n";
}

void CardBlock(std::string& out, const card& c) {
    out += "  <card stage=\"";
    AppendNumber(out, c.stage);
    out += "\" rating=\"";
    AppendNumber(out, c.rating);
    out += "\">\r\n";
    TextElement(out, 5, "question", c.question);
    TextElement(out, 5, "answer", c.answer);
    TextElement(out, 5, "transcription", c.transcription);
    TextElement(out, 5, "question_comment", c.question_comment);
    TextElement(out, 5, "answer_comment", c.answer_comment);
    if (!c.examples.empty()) {
        Line(out, 5, "<examples>");
        for (const example& e : c.examples) {
            Line(out, 8, "<example>");
            TextElement(out, 11, "value", e.value);
            TextElement(out, 11, "translation", e.translation);
            TextElement(out, 11, "comment", e.comment);
            Line(out, 8, "</example>");
        }
        Line(out, 5, "</examples>");
    }
    Line(out, 2, "</card>");
}

}  // namespace

// --- reader choice --------------------------------------------------------

bool LessonFiles::SelectLessonReader(const std::string& path) {
    std::string e = FileExtension(path);
    if (e == "lesx")
        Reader = LessonFormat::Lesx;
    else if (e == "univoc")
        Reader = LessonFormat::Univoc;
    else if (e == "lut")
        Reader = LessonFormat::Lut;
    else
        return false;
    return true;
}

bool LessonFiles::LessonReader() {
    switch (Reader) {
        case LessonFormat::Lesx:
            return ReadLesxLesson();
        case LessonFormat::Univoc:
            return ConvertUnivocLesson();
        case LessonFormat::Lut:
            return ConvertLutLesson();
    }
    return false;
}

// --- the ".lesx" reader ---------------------------------------------------

bool LessonFiles::ReadLesxLesson() {
    const std::string path = lesson_.Path;
    // Whatever goes wrong, no lesson stays open: nothing half-read is kept
    // and nothing can be saved over the file.
    auto fail = [this] {
        lesson_.Clear();
        return false;
    };
    TiXmlDocument doc;
    if (!LoadDocument(path, doc, Owner)) return fail();
    try {
        const TiXmlElement* stack = StackElement(doc);
        if (!CheckLesxVersion(path, StackVersion(stack))) return fail();

        vocabinfo header;
        ReadLesxInfo(Required(stack, "info"), &header);

        const TiXmlElement* cardsElement = Required(stack, "cards");
        RequireChildElement(cardsElement);
        size_t count = 0;
        for (const TiXmlElement* e = cardsElement->FirstChildElement(); e;
             e = e->NextSiblingElement())
            ++count;
        std::vector<card> cards;
        cards.reserve(count);
        for (const TiXmlElement* e = cardsElement->FirstChildElement(); e;
             e = e->NextSiblingElement()) {
            cards.emplace_back();
            try {
                ReadCard(e, cards.back());
            } catch (const LesxError& error) {
                throw LesxError("card " + std::to_string(cards.size()) + ": " + error.what());
            }
        }
        doc.Clear();  // the tree is no longer needed; free it before we fill the lesson

        // Everything is read: replace the open lesson in one go.
        lesson_.Cards = std::move(cards);
        lesson_.LessonTitle = header.title;
        lesson_.LessonAuthor = header.author;
        lesson_.Mode = (header.stage >= 0 && header.stage <= 4) ? header.stage : 0;
        lesson_.LessonFontSize = header.font_size;
        lesson_.LessonDate = header.date;
        lesson_.QuestionLanguage = NormalizeLanguage(header.question_language);
        lesson_.QuestionLangId = LanguageToLangId(lesson_.QuestionLanguage);
        lesson_.AnswerLanguage = NormalizeLanguage(header.answer_language);
        lesson_.AnswerLangId = LanguageToLangId(lesson_.AnswerLanguage);
        lesson_.CommentLanguage = header.comment_language;
        lesson_.CommentLangId = LanguageToLangId(lesson_.CommentLanguage);
        lesson_.QuestionFont = header.question_font;
        lesson_.AnswerFont = header.answer_font;
        lesson_.CommentFont = header.comment_font;
        lesson_.SetCurrentCardIndex(0);
        lesson_.CountStages();
        lesson_.UpdateStageBounds();
    } catch (const std::exception& e) {
        ReportError(path, e.what());
        return fail();
    }
    if (LessonRead) LessonRead();
    return true;
}

void LessonFiles::ReadLesxInfo(const TiXmlElement* info, vocabinfo* header) {
    RequireChildElement(info);
    for (const TiXmlElement* e = info->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (Named(e, "title")) {
            header->title = DecodedText(e);
        } else if (Named(e, "author")) {
            header->author = DecodedText(e);
        } else if (Named(e, "date")) {
            int year = WholeNumber(Required(e, "year"));
            int month = WholeNumber(Required(e, "month"));
            int day = WholeNumber(Required(e, "day"));
            auto date = platform::EncodeDate(year, month, day);
            if (!date) {
                throw LesxError("date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " does not exist");
            }
            header->date = *date;
        } else if (Named(e, "stage")) {
            header->stage = WholeNumber(e);
        } else if (Named(e, "font_size")) {
            header->font_size = WholeNumber(e);
        } else if (Named(e, "languages")) {
            struct Slot {
                const char* tag;
                QString* language;
                std::shared_ptr<platform::Font>* font;
            };
            const Slot parts[] = {
                {"question_language", &header->question_language, &header->question_font},
                {"answer_language", &header->answer_language, &header->answer_font},
                {"comment_language", &header->comment_language, &header->comment_font},
            };
            for (const Slot& slot : parts) {
                const TiXmlElement* language = Required(e, slot.tag);
                *slot.language = DecodedText(Required(language, "name"));
                if (!*slot.font) *slot.font = std::make_shared<platform::Font>();
                ReadLesxFont(language, **slot.font);
            }
        }
    }
}

void LessonFiles::ReadLesxFont(const TiXmlElement* language, platform::Font& font) {
    const TiXmlElement* element = Required(language, "font");
    font.name = platform::ToSystemCodePage(DecodedText(Required(element, "name")));
    int32_t charset = WholeNumber(Required(element, "charset"));
    // 1 (DEFAULT_CHARSET) is stored as the Russian set.
    font.charset = static_cast<uint8_t>(charset == 1 ? platform::kRussianCharset : charset);
    font.bold = TextOf(Required(element, "bold")) == "true";
    font.italic = TextOf(Required(element, "italic")) == "true";
    font.underline = TextOf(Required(element, "underline")) == "true";
    font.strikeout = TextOf(Required(element, "strikeout")) == "true";
}

std::vector<example> LessonFiles::ReadLesxExamples(const TiXmlElement* examples) {
    RequireChildElement(examples);
    std::vector<example> result;
    for (const TiXmlElement* e = examples->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!Named(e, "example")) continue;
        example x;
        x.value = DecodedText(Required(e, "value"));
        x.translation = DecodedText(Required(e, "translation"));
        x.comment = DecodedText(Required(e, "comment"));
        result.push_back(std::move(x));
    }
    return result;
}

void LessonFiles::ShowFileNotFound(QObject* owner, const std::string& path) {
    platform::MessageBox(owner,
                         myMessages.Lookup("File_Not_Found") + platform::FromSystemCodePage(path),
                         myMessages.Lookup("Error"), platform::MbButtons::Ok);
}

bool LessonFiles::CheckLesxVersion(const std::string& path, double version) {
    if (version <= kLesxVersion) return true;
    QString text = myMessages.Lookup("Version_Conflict_Message1") +
                   platform::FromSystemCodePage(path) + ".\n\n" +
                   myMessages.Lookup("Version_Conflict_Message2");
    auto answer = platform::MessageBox(nullptr, text, myMessages.Lookup("Version_Conflict"),
                                       platform::MbButtons::YesNo, platform::MbIcon::Stop);
    if (answer == platform::MbResult::Yes) platform::ShellOpen(myMessages.Lookup("Downloads_Page"));
    return false;
}

bool LessonFiles::ReadLesxHeader(const std::string& path, vocabinfo* header, QObject* owner) {
    TiXmlDocument doc;
    if (!LoadDocument(path, doc, owner)) return false;
    try {
        const TiXmlElement* stack = StackElement(doc);
        if (!CheckLesxVersion(path, StackVersion(stack))) return false;
        // Read into a copy with fonts of its own, so a failure leaves the
        // record (and the fonts its copies share) as it was.
        vocabinfo read = *header;
        read.question_font = CopyOf(header->question_font);
        read.answer_font = CopyOf(header->answer_font);
        read.comment_font = CopyOf(header->comment_font);
        ReadLesxInfo(Required(stack, "info"), &read);

        header->title = read.title;
        header->author = read.author;
        header->date = read.date;
        header->stage = read.stage;
        header->font_size = read.font_size;
        header->question_language = read.question_language;
        header->answer_language = read.answer_language;
        header->comment_language = read.comment_language;
        auto keep = [](std::shared_ptr<platform::Font>& target, const platform::Font& value) {
            if (target)
                *target = value;
            else
                target = std::make_shared<platform::Font>(value);
        };
        keep(header->question_font, *read.question_font);
        keep(header->answer_font, *read.answer_font);
        keep(header->comment_font, *read.comment_font);
    } catch (const std::exception& e) {
        ReportError(path, e.what());
        return false;
    }
    return true;
}

// --- the ".lesx" writer ---------------------------------------------------

std::string LessonFiles::LesxDocument(const OpenLesson& lesson) {
    std::string out;
    size_t estimate = 2048;
    for (const card& c : lesson.Cards) {
        estimate += 220 + 2 * static_cast<size_t>(
                                  c.question.size() + c.answer.size() + c.transcription.size() +
                                  c.question_comment.size() + c.answer_comment.size());
        for (const example& e : c.examples)
            estimate += 110 + 2 * static_cast<size_t>(e.value.size() + e.translation.size() +
                                                      e.comment.size());
    }
    out.reserve(estimate);

    Line(out, 0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    Line(out, 0, "<stack version=\"2.0\">");
    Line(out, 0, "<info>");
    TextElement(out, 2, "title", lesson.LessonTitle);
    TextElement(out, 2, "author", lesson.LessonAuthor);
    int year = 0, month = 0, day = 0;
    platform::DecodeDate(lesson.LessonDate, year, month, day);
    Line(out, 2, "<date>");
    NumberElement(out, 5, "year", year);
    NumberElement(out, 5, "month", month);
    NumberElement(out, 5, "day", day);
    Line(out, 2, "</date>");
    NumberElement(out, 2, "stage", lesson.Mode);
    NumberElement(out, 2, "font_size", lesson.LessonFontSize);
    Line(out, 2, "<languages>");
    LanguageBlock(out, "question_language", lesson.QuestionLanguage, lesson.QuestionFont);
    LanguageBlock(out, "answer_language", lesson.AnswerLanguage, lesson.AnswerFont);
    LanguageBlock(out, "comment_language", lesson.CommentLanguage, lesson.CommentFont);
    Line(out, 2, "</languages>");
    Line(out, 0, "</info>");
    Line(out, 0, "<cards>");
    for (const card& c : lesson.Cards) CardBlock(out, c);
    Line(out, 0, "</cards>");
    out += "</stack>";
    return out;
}

std::string LessonFiles::LesxFontBlock(const platform::Font& font) {
    std::string out;
    Line(out, 8, "<font>");
    TextElement(out, 12, "name", std::string_view(font.name));
    NumberElement(out, 12, "charset", font.charset);
    Line(out, 12, font.bold ? "<bold>true</bold>" : "<bold>false</bold>");
    Line(out, 12, font.italic ? "<italic>true</italic>" : "<italic>false</italic>");
    Line(out, 12, font.underline ? "<underline>true</underline>" : "<underline>false</underline>");
    Line(out, 12, font.strikeout ? "<strikeout>true</strikeout>" : "<strikeout>false</strikeout>");
    Line(out, 8, "</font>");
    return out;
}

bool LessonFiles::SaveLesxLesson() {
    if (lesson_.Path.empty()) return false;  // no lesson open: nothing to save
    std::string error;
    if (platform::AtomicWriteFile(lesson_.Path, LesxDocument(lesson_), &error)) return true;
    std::fprintf(stderr, "Error: the lesson was not saved: %s\n", error.c_str());
    return false;
}

std::string LessonFiles::EscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

// --- text helpers ---------------------------------------------------------

QString LessonFiles::TrimText(const QString& text) {
    auto blank = [](QChar c) {
        char16_t u = c.unicode();
        return u == u'\t' || u == u'\n' || u == u'\r' || u == u' ';
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > begin && blank(text[end - 1])) --end;
    while (begin < end && blank(text[begin])) ++begin;
    return text.mid(begin, end - begin);
}

std::string LessonFiles::FileExtension(std::string_view path) {
    auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    return std::string(path.substr(dot + 1));
}

std::string LessonFiles::StripExtension(std::string_view path) {
    auto dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

std::string LessonFiles::StripFolder(std::string_view path) {
    return platform::StripFolder(path);
}
