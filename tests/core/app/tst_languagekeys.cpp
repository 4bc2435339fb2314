/*
 * Checks the form key table and the two shipped language files against each other. The table tests
 * pin the window order and per-window counts, the shape and number band of every key, unique
 * target ids, the own-key format, and the keys and built-in texts of chosen targets. The message
 * test pins the message numbers in their order. The file tests read russian.lng, both as shipped
 * and converted to Windows-1251, and expect every built-in text back. They read english.lng and
 * expect complete texts with no Cyrillic, separate texts for targets that share a key, chosen
 * wordings, and densities that match the material catalogue.
 */
#include "CoreSupport.h"
#include "Windows1251.h"
#include "core/app/LanguageFile.h"
#include "core/app/LanguageKeys.h"
#include "core/materials/MaterialCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvex::language;

// The key table and the two language files shipped with the program.
class TestLanguageKeys : public QObject
{
    Q_OBJECT
private slots:
    void countsPerWindow();
    void tableIntegrity();
    void spotTargets_data();
    void spotTargets();
    void listAndMessageKeys();
    void russianFileRestoresBuiltInTexts_data();
    void russianFileRestoresBuiltInTexts();
    void englishFileIsComplete();
    void englishNamesKeepTheirDensities();
    void englishWording_data();
    void englishWording();
};

namespace
{

QString shipped(const char* name)
{
    // TOLVEX_LANG_DIR is a string literal from the build, joined with the slash at compile time.
    return QStringLiteral(TOLVEX_LANG_DIR "/") + QLatin1String(name);
}

const QRegularExpression& cyrillic()
{
    // Matches the Cyrillic block U+0400–U+04FF; as a function-local static, it is built once for
    // all checks.
    static const QRegularExpression re(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return re;
}

// The density written in an entry: the number after `dash` (first or last " - ").
double writtenDensity(const QString& text, bool last)
{
    const QString sep = QStringLiteral(" - ");
    // For a text "A - 21.35 (21.2 - 21.5)", the first separator leads to 21.35 and the last one to
    // 21.5.
    const qsizetype at = last ? text.lastIndexOf(sep) : text.indexOf(sep);
    if (at < 0)
        return -1;
    QString rest = text.mid(at + 3).trimmed();
    // Only the first word after the separator counts, so "21.35 (21.2" gives "21.35".
    rest = rest.section(QChar(' '), 0, 0);
    bool ok = false;
    const double v = rest.toDouble(&ok);
    return ok ? v : -1;
}

} // namespace

void TestLanguageKeys::countsPerWindow()
{
    // The windows are listed in the order their targets appear in the table.
    const QStringList windows = targetWindows();
    QCOMPARE(windows, QStringList({"frmGeneral",
                                   "Form26",
                                   "Form6",
                                   "frmVolume",
                                   "Form5",
                                   "AboutBox",
                                   "frmMassUnits",
                                   "frmAreaUnits",
                                   "frmProfileTables",
                                   "Form32",
                                   "frmSquareCalc",
                                   "frmPerimetrCalc",
                                   "Form3",
                                   "Form13",
                                   "Form14",
                                   "Form15",
                                   "Form16",
                                   "Form20",
                                   "Form21",
                                   "Form22",
                                   "Form23",
                                   "Form25",
                                   "Prof_trub",
                                   "Form28",
                                   "Form27",
                                   "SI",
                                   "Form31",
                                   "Form29",
                                   "Form12",
                                   "frmSubscrible",
                                   "frmHistory",
                                   "Form11",
                                   "Form9",
                                   "Form8"}));
    // The rope range: its title, 3 tabs and the label, 25 + 25 lines of its two text
    // boxes, the pictures' 74 note lines (the other four read the same in every
    // language) and 26 paragraphs on uses. The rope window (last): its title, 18 tab
    // titles, 13 captions on each of its 13 tabs, the constructions' tab paths again
    // (32 titles), 35 description lines and 10 paragraphs on uses.
    const QList<int> expected = {364, 27,  127, 66, 11, 4, 22, 17, 48,  23, 5, 5,
                                 1,   1,   1,   1,  1,  1, 1,  1,  1,   1,  1, 1,
                                 61,  178, 104, 1,  1,  3, 19, 47, 155, 265};
    // The loop also checks that the table is grouped by window in that order: from one target to
    // the next, the window index may only stay the same or grow. A target whose window is missing
    // from the list fails with its id.
    QList<int> counts(windows.size(), 0);
    int lastWindow = 0;
    for (const Target& t : formTargets()) {
        const int w = int(windows.indexOf(t.window));
        QVERIFY2(w >= 0, qPrintable(t.id()));
        QVERIFY2(w >= lastWindow, qPrintable("out of window order: " + t.id()));
        lastWindow = w;
        ++counts[w];
    }
    // The expected counts add up to 1565, the table size checked next. The rope range's 155 is 1 +
    // 3 + 1 + 50 + 74 + 26, and the rope window's 265 is 1 + 18 + 169 + 32 + 35 + 10.
    QCOMPARE(counts, expected);
    QCOMPARE(formTargets().size(), std::size_t(1565));
}

void TestLanguageKeys::tableIntegrity()
{
    // A key is LNG_ followed by digits and at most one closing parenthesis, which counts as part
    // of the key.
    const QRegularExpression keyForm(QStringLiteral("^LNG_(\\d+)\\)?$"));
    QSet<QString> ids;
    QSet<QString> keys;
    for (const Target& t : formTargets()) {
        const auto m = keyForm.match(t.key);
        QVERIFY2(m.hasMatch(), qPrintable(t.key));
        const int n = m.captured(1).toInt();
        // Every key number must fall within one of the listed bands; a number outside them fails
        // with the key shown.
        QVERIFY2((n >= 1 && n <= 238) || n == 427 || (n >= 500 && n <= 534) ||
                     (n >= 701 && n <= 731) || (n >= 640 && n <= 657) || (n >= 800 && n <= 899) ||
                     (n >= 1100 && n <= 1399) || (n >= 1400 && n <= 1599) ||
                     (n >= 1600 && n <= 1953) || (n >= 2000 && n <= 2199),
                 qPrintable(t.key));
        // Each text of a control is fed by one key at most.
        QVERIFY2(!ids.contains(t.id()), qPrintable("fed twice: " + t.id()));
        // The ids catch a control text fed twice; the keys are collected to count the distinct
        // ones afterwards.
        ids.insert(t.id());
        keys.insert(t.key);
        // Only item targets carry an item index of 0 or more, and only title targets have no
        // control.
        QCOMPARE(t.kind == TextKind::Item, t.item >= 0);
        QCOMPARE(t.kind == TextKind::Title, t.control.isEmpty());
        // Every target needs a built-in text, which russian.lng must reproduce in the file test
        // below.
        QVERIFY2(!t.builtIn.isEmpty(), qPrintable(t.id()));
        // The own key is the key, then @, then the id; this is the form that a language file uses
        // to give one target its own text.
        QCOMPARE(t.overrideKey(), t.key + QChar('@') + t.id());
    }
    // The two keys with a parenthesis are keys of their own.
    for (const char* k : {"LNG_74)", "LNG_82)", "LNG_82"})
        QVERIFY2(keys.contains(QLatin1String(k)), k);
    // LNG_74) is in the table but LNG_74 is not, while LNG_82) and LNG_82 are both used and
    // counted separately. The 993 distinct keys are far fewer than the 1565 targets because many
    // targets share a key.
    QVERIFY(!keys.contains(QStringLiteral("LNG_74")));
    // 250, the profile tables' 31, the shaft window's 18, the program's own 26, the
    // order list's 1, the geometry, profile-table and picture windows' 56, the pressure
    // units' 12, the length window's 60, the SI table's 178, the plastics window's 104 and
    // the rope, steel, history, subscription and sheet windows' 149, and the rope range's
    // text box lines and notes 108 (a note's line shares the rope window's key of its text)
    QCOMPARE(keys.size(), 993);
}

void TestLanguageKeys::spotTargets_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("builtIn");
    // Each row names a target by id together with its expected key and built-in text. The rows
    // span the table from its first target to its last.
    QTest::newRow("first") << "frmGeneral.N4.caption"
                           << "LNG_8"
                           << "Алюминий и Медь";
    QTest::newRow("main title") << "frmGeneral.title"
                                << "LNG_180"
                                << "Tolvex версия 6.5";
    // The two parenthesised keys feed the two items of RadioGroup3, while plain LNG_82 feeds the
    // group's caption.
    QTest::newRow("square item") << "frmGeneral.RadioGroup3.item0"
                                 << "LNG_74)"
                                 << "Квадрат";
    QTest::newRow("sheet item") << "frmGeneral.RadioGroup3.item1"
                                << "LNG_82)"
                                << "Лист";
    QTest::newRow("group") << "frmGeneral.gbList.caption"
                           << "LNG_82"
                           << "Квадрат и лист";
    QTest::newRow("hint") << "frmGeneral.RzBitBtn16.hint"
                          << "LNG_39"
                          << "Вычисление количества по общему весу";
    QTest::newRow("label hint") << "frmGeneral.RzLabel60.hint"
                                << "LNG_140"
                                << "При вычислениях взята плотность стали - 7,85";
    QTest::newRow("last main") << "frmGeneral.RzLabel19.caption"
                               << "LNG_427"
                               << "Количество кв.м.";
    QTest::newRow("pressure") << "Form26.RzRadioGroup2.caption"
                              << "LNG_172"
                              << "Калькулятор";
    QTest::newRow("tab page") << "Form6.TabSheet17.caption"
                              << "LNG_174"
                              << "Сектор ";
    QTest::newRow("latin a") << "Form6.Label3.caption"
                             << "LNG_101"
                             << "Основание, a:";
    // These two targets share LNG_101 and are told apart only by their built-in texts.
    QTest::newRow("cyrillic a") << "Form6.Label67.caption"
                                << "LNG_101"
                                << "Основание, а:";
    QTest::newRow("flat item") << "Form6.RzRadioGroup6.item2"
                               << "LNG_125"
                               << "По диаметру и ширине кольца";
    QTest::newRow("pipe diameter unit") << "frmGeneral.RzLabel18.caption"
                                        << "LNG_89"
                                        << "мм.";
    QTest::newRow("annular sector compute") << "Form6.RzBitBtn20.caption"
                                            << "LNG_41"
                                            << "Вычислить";
    QTest::newRow("annular sector clear") << "Form6.RzBitBtn21.caption"
                                          << "LNG_103"
                                          << "Очистить всё";
    QTest::newRow("solids title") << "frmVolume.title"
                                  << "LNG_100"
                                  << "Объёмные фигуры";
    QTest::newRow("hook") << "Form5.RzLabel3.caption"
                          << "LNG_79"
                          << "Коэффициент запаcа прочности, s";
    QTest::newRow("about title") << "AboutBox.title"
                                 << "LNG_94"
                                 << "Об авторе.";
    // Built-in texts are compared exactly, including a leading blank.
    QTest::newRow("last area unit") << "frmAreaUnits.RzRadioGroup1.item13"
                                    << "LNG_534"
                                    << " Квадратная миля";
    QTest::newRow("profile tables' page") << "frmProfileTables.tsDvutavr.caption"
                                          << "LNG_42"
                                          << "Двутавр";
    QTest::newRow("profile tables' last") << "frmProfileTables.txtToHead.caption"
                                          << "LNG_730"
                                          << "до верха головки";
    QTest::newRow("shaft, shared key") << "Form32.RzLabel1.caption"
                                       << "LNG_84"
                                       << "Материал";
    QTest::newRow("shaft's last") << "Form32.RzGroupBox2.caption"
                                  << "LNG_657"
                                  << "Эскиз вала";
    QTest::newRow("checker plate item") << "frmGeneral.ComboBox18.item8"
                                        << "LNG_1208"
                                        << "Чечевичное рифление 2,5";
    QTest::newRow("unequal angle item") << "frmGeneral.ComboBox11.item6"
                                        << "LNG_1222"
                                        << "63 х 40";
    QTest::newRow("solid's tab") << "frmVolume.TabSheet16.caption"
                                 << "LNG_136"
                                 << "Пояс";
    QTest::newRow("angle legs' sign") << "frmProfileTables.txtBy.caption"
                                      << "LNG_1240"
                                      << " х ";
    QTest::newRow("base dialog") << "frmPerimetrCalc.RzBitBtn2.caption"
                                 << "LNG_1263"
                                 << "Отмена";
    QTest::newRow("picture window") << "Form28.title"
                                    << "LNG_1259"
                                    << "Поддержка проекта";
    QTest::newRow("length unit") << "Form27.RzRadioGroup1.item3"
                                 << "LNG_1616"
                                 << " Верста";
    QTest::newRow("SI word") << "SI.text1673.caption"
                             << "LNG_1673"
                             << "Единицы Международной системы (СИ)";
    QTest::newRow("plastics' last")
        << "Form31.text1953.caption"
        << "LNG_1953"
        << "(температура хрупкости) — наинизшая температура, при которой "
           "пластмасса ещё не разрушается хрупко при ударе или изгибе.";
    QTest::newRow("steel subgroup") << "Form11.txtSubgroup16.caption"
                                    << "LNG_1434"
                                    << "Сталь конструкционная повышенной обрабатываемост";
    QTest::newRow("rope tab's caption") << "Form8.areaLabel7.caption"
                                        << "LNG_1485"
                                        << "Площадь сечения всех проволок, в кв.мм:";
    QTest::newRow("rope range's classification") << "Form9.txtClassification25.caption"
                                                 << "LNG_2024"
                                                 << "нормальной точности; повышенной точности (Т).";
    QTest::newRow("rope range's recommendation") << "Form9.txtRecommendation1.caption"
                                                 << "LNG_2030"
                                                 << "Рекомендации по применению канатов различных "
                                                    "конструкций. ";
    // This note line reuses the rope window's LNG_1508, so both targets must carry the same
    // built-in text.
    QTest::newRow("note line shared with the rope window") << "Form9.txtRangeLine1_1.caption"
                                                           << "LNG_1508"
                                                           << "Канат двойной свивки типа ЛК-Р "
                                                              "конструкции";
    // A note line with a key of its own, in the 2000–2199 band.
    QTest::newRow("note line of its own") << "Form9.txtRangeLine26_3.caption"
                                          << "LNG_2094"
                                          << "ТУ 14-176-121-93 ";
    QTest::newRow("note uses, shared by pictures") << "Form9.txtRangeUses11.caption"
                                                   << "LNG_2106"
                                                   << "Канат общего назначения. Применяется в "
                                                      "различных отраслях промышленности, кроме "
                                                      "грузоподъёмных кранов.";
    QTest::newRow("last note uses") << "Form9.txtRangeUses26.caption"
                                    << "LNG_2122"
                                    << "Для грузоподъёмных механизмов кранов и трелёвочных машин "
                                       "лесной промышленности. Обладает повышенной гибкостью и "
                                       "работоспособностью.";
    QTest::newRow("rope's tab path") << "Form8.txtRopePath2_2.caption"
                                     << "LNG_1490"
                                     << "ЛК-Р";
    QTest::newRow("nested rope tab") << "Form8.ropeGroup4.caption"
                                     << "LNG_1498"
                                     << "ЛК-З";
    QTest::newRow("last") << "Form8.txtRopeLine13_2.caption"
                          << "LNG_1536"
                          << "зетообразной проволоки и сердечником типа ТК, ГОСТ 7676-73";
}

void TestLanguageKeys::spotTargets()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, builtIn);
    const auto& table = formTargets();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Target& t) { return t.id() == id; });
    // A missing id fails with that id shown.
    QVERIFY2(it != table.end(), qPrintable(id));
    QCOMPARE(it->key, key);
    QCOMPARE(it->builtIn, builtIn);
    // The first and last rows are also checked by address, which pins them to the two ends of the
    // table.
    if (id == QLatin1String("frmGeneral.N4.caption"))
        QCOMPARE(&*it, &table.front());
    if (id == QLatin1String("Form8.txtRopeLine13_2.caption"))
        QCOMPARE(&*it, &table.back());
}

void TestLanguageKeys::listAndMessageKeys()
{
    // Material keys run from LNG_239 to LNG_290 and alloy keys from LNG_291 to LNG_416, so the
    // alloys' first key comes right after the materials' last.
    QCOMPARE(materialKey(0), QStringLiteral("LNG_239"));
    QCOMPARE(materialKey(materialCount - 1), QStringLiteral("LNG_290"));
    QCOMPARE(alloyKey(0), QStringLiteral("LNG_291"));
    QCOMPARE(alloyKey(alloyCount - 1), QStringLiteral("LNG_416"));
    QList<int> numbers;
    // Every message must have a built-in text, and builtInMessage must return that same text for
    // its number.
    for (const Message& m : messages()) {
        numbers << m.number;
        QVERIFY(!m.builtIn.isEmpty());
        QCOMPARE(builtInMessage(m.number), m.builtIn);
    }
    // The refusal and the module messages, then the shaft window's composed texts.
    QList<int> expected = {419, 421, 422, 423, 424, 425, 660, 661, 662, 663, 664,
                           665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675,
                           676, 677, 678, 679, 680, 681, 682, 683, 684};
    // Numbers 917–919 are skipped within 900–1013, and 1109 and 1121–1124 within 1100–1134 further
    // down.
    for (int own = 900; own <= 1013; ++own)
        if (own < 917 || own > 919)
            expected << own; // the program's own error, missing-choice and report texts
    for (int orderText = 801; orderText <= 842; ++orderText)
        expected << orderText; // the order list's texts
    for (int own = 1100; own <= 1134; ++own)
        if (own != 1109 && (own < 1121 || own > 1124))
            expected << own; // the geometry and picture windows' texts, the module descriptions
    for (int reference = 1300; reference <= 1345; ++reference)
        expected << reference; // the pressure window's box and the plastics' uses
    for (int reference = 1200; reference <= 1209; ++reference)
        expected << reference; // the rope, steel and subscription windows' texts
    // The list is compared as a whole, so order matters, and the 1300 band comes before the 1200
    // band. It holds 31 + 111 + 42 + 30 + 46 + 10 = 270 numbers.
    QCOMPARE(numbers, expected);
    // 420 is not a message number, so its built-in text is empty.
    QCOMPARE(builtInMessage(420), QString());
    QCOMPARE(messageKey(419), QStringLiteral("LNG_419"));
    QCOMPARE(builtInMessage(419), QStringLiteral("Введите значение, отличное от нуля."));
}

void TestLanguageKeys::russianFileRestoresBuiltInTexts_data()
{
    // The same shipped file is read as UTF-8 and again re-encoded to Windows-1251; both encodings
    // must restore the same texts.
    QTest::addColumn<bool>("windows1251");
    QTest::newRow("utf-8, as shipped") << false;
    QTest::newRow("windows-1251") << true;
}

void TestLanguageKeys::russianFileRestoresBuiltInTexts()
{
    QFETCH(bool, windows1251);
    QString path = shipped("russian.lng");
    QTemporaryDir dir;
    // The re-encoded copy goes into the test's own temporary folder, so the shipped file is only
    // read.
    if (windows1251) {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = tolvex::test::toWindows1251(QString::fromUtf8(in.readAll()));
        // An empty conversion fails here rather than later as a file with no keys.
        QVERIFY(!bytes.isEmpty());
        path = dir.filePath(QStringLiteral("russian.lng"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const LanguagePlan plan = readLanguageFile(path);
    QVERIFY(plan.fileExists);
    const auto& table = formTargets();
    QCOMPARE(plan.form.size(), qsizetype(table.size()));
    // File texts are compared after withoutMnemonic, built-in texts as they are; a failure shows
    // the target id and the text read.
    for (std::size_t i = 0; i < table.size(); ++i)
        QVERIFY2(withoutMnemonic(plan.form[qsizetype(i)]) == table[i].builtIn,
                 qPrintable(table[i].id() + ": " + plan.form[qsizetype(i)]));
    // The catalogue sets the expected count, order and text of every material and alloy.
    const auto& m = tolvex::materials::materials();
    const auto& a = tolvex::materials::alloys();
    QCOMPARE(plan.materials.size(), qsizetype(m.size()));
    QCOMPARE(plan.alloys.size(), qsizetype(a.size()));
    for (std::size_t i = 0; i < m.size(); ++i)
        QCOMPARE(plan.materials[qsizetype(i)], m[i].text);
    for (std::size_t i = 0; i < a.size(); ++i)
        QCOMPARE(plan.alloys[qsizetype(i)], a[i].text);
    // Entry 34 keeps its comma decimals and the bracketed range, and entry 1 keeps its trailing
    // blank.
    QCOMPARE(plan.materials[34], QStringLiteral("Платина - 21,35 (21,2 - 21,5)"));
    QCOMPARE(plan.materials[1], QStringLiteral("Алюминий - 2,6889 "));
    for (const auto& [number, text] : plan.messages)
        QCOMPARE(text, builtInMessage(number));
}

void TestLanguageKeys::englishFileIsComplete()
{
    // The tests below read english.lng from the same build folder as russian.lng.
    const LanguagePlan plan = readLanguageFile(shipped("english.lng"));
    QVERIFY(plan.fileExists);
    const auto& table = formTargets();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString& text = plan.form[qsizetype(i)];
        // Every target must have a text that is not blank and contains no character from the
        // Cyrillic block; a failure is reported with the id and the text.
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(table[i].id()));
        QVERIFY2(!text.contains(cyrillic()), qPrintable(table[i].id() + ": " + text));
    }
    QStringList all = plan.materials + plan.alloys;
    for (const auto& [number, text] : plan.messages) {
        all << text;
        // Each English message must differ from its built-in text.
        QVERIFY(text != builtInMessage(number));
    }
    for (const QString& text : all) {
        QVERIFY(!text.trimmed().isEmpty());
        QVERIFY2(!text.contains(cyrillic()), qPrintable(text));
    }
    // The targets that share a key with targets of another meaning get their own text.
    const auto textOf = [&](const QString& id) {
        // Looks a target up by id and returns its text after withoutMnemonic; an unknown id gives
        // an empty string, which fails the comparison.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].id() == id)
                return withoutMnemonic(plan.form[qsizetype(i)]); // as a tab or a label shows it
        return QString();
    };
    // Form26's caption and Form6's tab share LNG_172 yet must read "Calculator" and "Rhombus".
    QCOMPARE(textOf(QStringLiteral("Form26.RzRadioGroup2.caption")), QStringLiteral("Calculator"));
    QCOMPARE(textOf(QStringLiteral("Form6.TabSheet6.caption")), QStringLiteral("Rhombus"));
    QCOMPARE(textOf(QStringLiteral("Form6.Label101.caption")), QStringLiteral("Diameter, d:"));
    QCOMPARE(textOf(QStringLiteral("frmVolume.Label40.caption")),
             QStringLiteral("Segment height:"));
    QCOMPARE(textOf(QStringLiteral("frmGeneral.title")), QStringLiteral("Tolvex version 6.5"));
}

// The English texts of a few controls, as an engineer writing English would word them.
void TestLanguageKeys::englishWording_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    // Each row pairs a target id with its exact English text after withoutMnemonic.
    QTest::newRow("angle size label") << "frmGeneral.RzLabel33.caption"
                                      << "Angle size:";
    QTest::newRow("pipe diameter unit") << "frmGeneral.RzLabel18.caption"
                                        << "mm";
    QTest::newRow("per-metre length") << "frmGeneral.RzLabel71.caption"
                                      << "Length, m";
    QTest::newRow("plate area") << "frmGeneral.RzLabel14.caption"
                                << "Area, m²";
    QTest::newRow("square hollow section") << "frmGeneral.gbTrubaKvadrat.caption"
                                           << "Square hollow section";
    QTest::newRow("hook thread pitch") << "Form5.RzLabel4.caption"
                                       << "Thread pitch p, mm";
    QTest::newRow("steel density note") << "frmGeneral.RzLabel60.hint"
                                        << "Steel density 7.85 g/cm³ assumed";
    QTest::newRow("spherical zone") << "frmGeneral.N71.caption"
                                    << "Spherical zone";
    QTest::newRow("unequal angle size") << "frmGeneral.ComboBox11.item6"
                                        << "63 x 40";
    QTest::newRow("checker plate") << "frmGeneral.ComboBox18.item8"
                                   << "Lentil pattern 2.5";
}

void TestLanguageKeys::englishWording()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    const LanguagePlan plan = readLanguageFile(shipped("english.lng"));
    const auto& table = formTargets();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Target& t) { return t.id() == id; });
    QVERIFY2(it != table.end(), qPrintable(id));
    // A target's position in the table is also its index in plan.form.
    QCOMPARE(withoutMnemonic(plan.form[qsizetype(it - table.begin())]), text);
}

void TestLanguageKeys::englishNamesKeepTheirDensities()
{
    const LanguagePlan plan = readLanguageFile(shipped("english.lng"));
    const auto& m = tolvex::materials::materials();
    for (std::size_t i = 0; i < m.size(); ++i) {
        const QString& text = plan.materials[qsizetype(i)];
        // Group entries carry no density and must end with "(choose from list)". Every other
        // material's first number after " - " must equal the catalogue density; writtenDensity's
        // -1 for a missing or unreadable number fails that comparison.
        if (m[i].isGroup())
            QVERIFY2(text.endsWith(QStringLiteral("(choose from list)")), qPrintable(text));
        else
            QVERIFY2(qFuzzyCompare(writtenDensity(text, false), m[i].density), qPrintable(text));
    }
    const auto& a = tolvex::materials::alloys();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const QString& text = plan.alloys[qsizetype(i)];
        // Alloys take the number after the last " - " instead.
        QVERIFY2(qFuzzyCompare(writtenDensity(text, true), a[i].density), qPrintable(text));
    }
    // Index 38 is the entry that the Windows-1251 file test reads from LNG_277.
    QCOMPARE(plan.materials[38], QStringLiteral("Structural steel - 7.85"));
    QCOMPARE(plan.alloys[88],
             QStringLiteral("Extruded and drawn brass GOST 2060-73 LS59-1 - 8.45"));
    QVERIFY(plan.alloys[0].contains(QStringLiteral(" AL1 - ")));
}

TOLVEX_TEST_GUILESS_MAIN(TestLanguageKeys)
#include "tst_languagekeys.moc"
