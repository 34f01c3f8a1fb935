#include "catalogue/catalogue.h"

namespace catalogue {

namespace {

// Each text is exact: "\n" is a line break, and a blank before the closing
// quote belongs to the text (callers append a path or a number after it);
// in a few, %1, %2, ... stand for values put in by the caller.
// The link keys point at the program's own web site and support mailbox.
// clang-format off
constexpr CatalogueEntry kEntries[] = {
    {"Application_Name", u"Mnemorion", u"Mnemorion"},
    {"Home_Page", u"https://mnemorion.example.org/", u"https://ru.mnemorion.example.org/mnemorion"},
    {"Downloads_Page", u"https://mnemorion.example.org/download.htm", u"https://ru.mnemorion.example.org/download.htm"},
    {"Lessons_Page", u"https://mnemorion.example.org/vocabularies.htm", u"https://ru.mnemorion.example.org/vocabularies.htm"},
    {"Bugs_Email", u"mailto:support@mnemorion.example.org?subject=Error%20in%20Mnemorion%204.0&body=I%20want%20to%20report%20an%20issue:%0d%0a", u"mailto:support@ru.mnemorion.example.org?subject=Ошибка%20в%20Mnemorion%204.0&body=Я%20обнаружил(а)%20ошибку:%0d%0a"},
    {"Write_Feedback", u"mailto:support@mnemorion.example.org?subject=Mnemorion%20feedback&body=Hello Alex,%0d%0a ", u"mailto:support@ru.mnemorion.example.org?subject=О%20тренажере%20Mnemorion&body=Здравствуйте, Алекс.%0d%0a "},
    {"Feedback_Email", u"mailto:support@mnemorion.example.org", u"mailto:support@ru.mnemorion.example.org"},
    {"Multiple_Choice", u"Multiple Choice", u"Множественный выбор"},
    {"Flash_Cards", u"Flash Cards", u"Карточки"},
    {"Spelling", u"Spelling", u"Правописание"},
    {"Begin", u"Begin", u"Начать"},
    {"Show_Answer", u"Check Answer", u"Проверить!"},
    {"Learning", u"Learning", u"Изучение"},
    {"First_Repetition", u"1st Repetition", u"Повторение"},
    {"Second_Repetition", u"2nd Repetition", u"Закрепление"},
    {"File_Not_Found", u"File not found: ", u"Файл не найден: "},
    {"Error", u"Error", u"Ошибка"},
    {"Editor_Not_Found", u"Editor not found!", u"Редактор не найден!"},
    {"Help_Not_Found", u"Help file not found!", u"Справка не найден!"},
    {"Reload_Lesson", u"Reload the lesson?", u"Перезагрузить урок?"},
    {"Statistics_Reset", u"Statistics reset. Now you can start learning the lesson over again.", u"Статистика обнулена. Теперь вы можете начать учить урок заново (если захотите)."},
    {"Speech_Not_Installed", u"You haven't installed the speech components! \n\nWould you like to download them now?", u"Вы не установили звуковые компоненты! \n\nХотите скачать их сейчас?"},
    {"Select_Speech_Engine", u"You haven't selected a voice! \n\nWould you like to select one now?", u"Вы не выбрали голос! \n\nХотите выбрать его сейчас?"},
    {"Lesson_Finished", u"Congratulations! You've finished this lesson! \n\nShall I remove it from the list of lessons to learn?", u"Поздравляю! Вы закончили изучение урока! Удалить его из списка уроков для изучения?"},
    {"Lesson_Finished_2", u"Congratulations! You've finished this lesson!", u"Поздравляю! Вы закончили изучение урока!"},
    {"To_Next_Stage", u"To next stage: ", u"На след. этап: "},
    {"Cards_Left", u"Left: ", u"Осталось: "},
    {"Cards_In_Session", u"In session: ", u"За сеанс :"},
    {"Card_Rating", u"Rating: ", u"Рейтинг: "},
    {"Cards_Learned", u"Learned: ", u"Выучено: "},
    {"Intro_Not_Found", u"Can't find the Intro!", u"Не могу найти вводный ролик!"},
    {"Restart_Application", u"To apply the changes, please restart the application.", u"Чтобы изменения вступили в силу, необходим перезапуск программы."},
    {"Version_Conflict", u"Version Conflict", u"Конфликт версий"},
    {"Version_Conflict_Message1", u"Impossible to load lesson ", u"Невозможно загрузить урок "},
    {"Version_Conflict_Message2", u"The lesson is stored in a newer data format, imcompatible with this version's format.\n\nTo successfully load the lesson, you need to ugrade the software.\n\nWould you like to upgrade it now?", u"Этот урок использует более новый формат данных, несовместимый с текущим форматом.\n\nЧтобы загрузить этот урок, вам нужно обновите вашу версию тренажера.\n\nХотите обновить тренажер прямо сейчас?"},
    {"Question", u"Question", u"Вопрос"},
    {"Answer", u"Answer", u"Ответ"},
    {"Comment", u"Comment", u"Комментарий"},
    {"Enter_Question", u"You haven't entered a question!", u"Вы не ввели вопрос!"},
    {"Enter_Answer", u"You haven't entered an answer!", u"Вы не ввели ответ!"},
    {"Continue", u"Continue >", u"Далее >"},
    {"Finish", u"Finish", u"Закончить"},
    {"Confirm_Delete_Profile", u"Do you really want to delete profile ", u"Вы действительно хотите удалить профиль "},
    {"Think_Up_Example", u"Think of a Phrase", u"Придумайте фразу"},
    {"How_To_Memorize_Phrases", u"How to memorize phrases", u"Как запоминать фразы"},
    {"Add_Example", u"Add an Example", u"Добавьте пример"},
    {"Work_With_Phrase", u"Work with Phrase", u"Работа с фразой"},
    {"Next_Example", u"Next example", u"Следующий пример"},
    {"Enter_Example", u"You haven't entered an example!", u"Вы не ввели пример!"},
    {"Example_Not_Added", u"Example not Added", u"Пример не добавлен"},
    {"Not_Selected", u"Not Selected", u"Не выбран"},
    {"Download_Speech_Components", u"You can download free speech components for English, German, French, Spanish, Italian, Portuguese, Russian and Dutch from ", u"Скачать бесплатные компоненты для всех поддерживаемых языков можно на сайте "},
    {"Enter_Profile_Name", u"Enter a name for the new profile!", u"Введите название для нового профиля!"},
    {"Profile_Name_Not_Storable", u"This name cannot be used for a profile. Please leave out square brackets, line breaks, quotes around the whole name and characters other than unaccented Latin letters, Cyrillic letters, digits and common signs.", u"Такое название профиля использовать нельзя. Уберите квадратные скобки, переводы строк, кавычки вокруг всего названия и символы, кроме латинских букв без диакритических знаков, кириллицы, цифр и обычных знаков."},
    {"Lesson_Empty", u"This lesson has no cards to study: ", u"В этом уроке нет карточек для изучения: "},
    {"Day_Nominative", u"day", u"день"},
    {"Day_Genetive", u"day", u"дня"},
    {"Days_Genetive", u"days", u"дней"},
    {"Disk_Not_Ready", u"Disk not ready!", u"Диск не готов!"},
    {"Status", u"Status", u"Статус"},
    {"File_Name", u"File Name", u"Название файла"},
    {"Lesson_Title", u"Lesson Title", u"Название урока"},
    {"Lesson_Author", u"Author", u"Составитель"},
    {"Lesson_Languages", u"Languages", u"Языки"},
    {"Lesson_Created_At", u"Date", u"Дата создания"},
    {"Lesson_Full_Path", u"Full Path", u"Полный путь"},
    {"Learn_Lesson", u"Learn", u"Учить"},
    {"Skip_Lesson", u"Skip", u"Не учить"},
    {"Select_Lesson", u"You haven't selected a lesson to learn!", u"Вы не выбрали ни одного урока для изучения!"},
    {"Minutes_Genetive", u"minutes", u"минут"},
    {"Select_Lessons", u"Select lessons", u"Выберите уроки"},
    {"Review_Cards", u"Review learned cards", u"Повторите уже изученные карточки"},
    {"Or", u"or", u"или"},
    {"No_Cards_Left", u"No more cards left for review", u"Больше не осталось карточек для повторения"},
    {"Review_Store_Unreadable", u"The review store could not be read, so the cards you have learned cannot be reviewed now. The file has been left as it is:", u"Не удалось прочитать базу повторений, поэтому выученные карточки сейчас нельзя повторить. Файл оставлен без изменений:"},
    {"Select_Previous_Lesson", u"You haven't studied the previous lessons!", u"Вы еще не прошли предыдущие уроки!"},
    {"Lesson_Path_Line_Break", u"The name of this lesson file or of its folder holds a line break, so the lesson list cannot keep it. Please rename the file or the folder and try again.", u"В имени этого файла урока или его папки есть перевод строки, поэтому список уроков не может его сохранить. Переименуйте файл или папку и попробуйте снова."},
    {"Unable_To_Write", u"Unable to write to ", u"Не удалось записать файл "},
    {"Lesson_Changed_Outside", u"Another program has changed this lesson file since it was opened. Replace it with your progress?\n\nNo keeps the file as it is and saves your progress beside it under a new name.", u"Другая программа изменила этот файл урока после того, как он был открыт. Заменить его вашими успехами?\n\nНет: файл останется как есть, а ваши успехи будут сохранены рядом под новым именем."},
    {"Lesson_Not_Saved", u"Your progress in this lesson could not be saved. Continue anyway? The progress that was not saved will be lost.", u"Не удалось сохранить ваши успехи в этом уроке. Все равно продолжить? Несохраненные успехи будут потеряны."},
    {"Lesson_Unreadable", u"This lesson file could not be read: ", u"Не удалось прочитать файл урока: "},
    // Why a lesson file cannot be read: %1, %2, ... are values the reader puts in.
    {"Lesson_Card", u"card %1: %2", u"карточка %1: %2"},
    {"Lesson_No_Element", u"no element %1", u"нет элемента %1"},
    {"Lesson_Element_Missing", u"element %1 missing in %2", u"в элементе %2 нет элемента %1"},
    {"Lesson_Element_Empty", u"element %1 holds no element", u"в элементе %1 нет ни одного элемента"},
    {"Lesson_Attribute_Missing", u"element %1 has no attribute %2", u"у элемента %1 нет атрибута %2"},
    {"Lesson_Attribute_Not_Number", u"attribute %1=%2 is not a number", u"атрибут %1=%2 не является числом"},
    {"Lesson_Version_Not_Number", u"version %1 is not a number", u"версия %1 не является числом"},
    {"Lesson_Not_Whole_Number", u"%1 in element %2 is not a whole number", u"%1 в элементе %2 не является целым числом"},
    {"Lesson_Date_Invalid", u"date %1-%2-%3 does not exist", u"даты %1-%2-%3 не существует"},
    {"Lesson_No_Code_Page", u"the character set %1 of the %2 font has no code page", u"у набора символов %1 шрифта поля %2 нет кодовой страницы"},
    {"Lesson_Text_Split", u"line %1: the text of %2 is split by a comment, a processing instruction or a CDATA section", u"строка %1: текст элемента %2 разделен комментарием, инструкцией обработки или секцией CDATA"},
    {"Lesson_Out_Of_Memory", u"there is not enough memory to read it", u"для его чтения не хватает памяти"},
    // A lesson file that is not well-formed XML: %1 is the line.
    {"Lesson_Xml_Syntax", u"line %1: the XML markup is broken", u"строка %1: нарушена разметка XML"},
    {"Lesson_Xml_Character", u"line %1: a character XML does not allow", u"строка %1: символ, недопустимый в XML"},
    {"Lesson_Xml_Not_Utf8", u"line %1: bytes that are not UTF-8 text", u"строка %1: байты, не являющиеся текстом UTF-8"},
    {"Lesson_Xml_Encoding", u"the file is in the encoding %1, and lessons are read in UTF-8 only", u"файл записан в кодировке %1, а уроки читаются только в UTF-8"},
    {"Lesson_Xml_Entity", u"line %1: unknown entity %2", u"строка %1: неизвестная сущность %2"},
    {"Lesson_Xml_Ampersand", u"line %1: an & that begins no reference (write it as &amp;)", u"строка %1: знак &, с которого не начинается ссылка (его записывают как &amp;)"},
    {"Lesson_Xml_Character_Reference", u"line %1: the reference %2 names no character XML allows", u"строка %1: ссылка %2 не обозначает символ, допустимый в XML"},
    {"Lesson_Xml_Less_Than", u"line %1: a < that begins no tag (write it as &lt;)", u"строка %1: знак <, с которого не начинается тег (его записывают как &lt;)"},
    {"Lesson_Xml_End_Tag", u"line %1: end tag of element %2 where element %3 is to be closed", u"строка %1: закрывающий тег элемента %2 там, где должен закрываться элемент %3"},
    {"Lesson_Xml_Not_Closed", u"line %1: element %2 is not closed", u"строка %1: элемент %2 не закрыт"},
    {"Lesson_Xml_Attribute_Twice", u"line %1: attribute %2 is given twice", u"строка %1: атрибут %2 указан дважды"},
    {"Lesson_Xml_Not_Xml", u"the file is not an XML document", u"файл не является документом XML"},
    {"Lesson_Xml_Outside_Root", u"line %1: text outside the root element", u"строка %1: текст вне корневого элемента"},
    {"Lesson_Xml_Second_Root", u"line %1: a second root element", u"строка %1: второй корневой элемент"},
    {"Lesson_Xml_Unsupported", u"line %1: XML that this program cannot read", u"строка %1: XML, который программа не умеет читать"},
    {"Lesson_Xml_Too_Deep", u"line %1: elements nested more than %2 deep", u"строка %1: элементы вложены глубже %2 уровней"},
    {"Lesson_Xml_Too_Many_Attributes", u"line %1: element %2 has more than %3 attributes", u"строка %1: у элемента %2 больше %3 атрибутов"},
    {"Show_Full_Card", u"Show full card", u"Показать всю карточку"},
};
// clang-format on

}  // namespace

std::span<const CatalogueEntry> CatalogueEntries() {
    return kEntries;
}

void FillCatalogue(MessageTable& messages) {
    for (const CatalogueEntry& entry : kEntries) {
        messages["eng"][entry.key] = QString::fromUtf16(entry.eng);
        messages["rus"][entry.key] = QString::fromUtf16(entry.rus);
    }
}

}  // namespace catalogue
