/*
 * Checks the plastics reference table that items(), plastic() and isSeparator() expose. Data rows
 * pin the item text and one property cell at chosen rows, with texts exactly as stored: leading
 * blanks, line breaks inside cells and trailing "; " included. A second test walks every row and
 * checks that separator rows have no texts and the others have both processing and description.
 */
#include "CoreSupport.h"
#include "core/reference/Plastics.h"

#include <QtTest>

using namespace tolvex::plastics;
using tolvex::test::addColumns;

class TestPlastics : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void everyMaterialHasItsTexts();
};

void TestPlastics::rows_data()
{
    addColumns<int, QString, int, QString>({"index", "item", "cell", "value"});
    // Header rows keep their leading blanks, and their cells are empty.
    QTest::newRow("header") << 0 << "              Термопласты" << 0 << "";
    QTest::newRow("polyethylene") << 1
                                  << "Полиэтилен высокого давления (ПЭВД) и низкого давления (ПЭНД)"
                                  << 0 << "90-140; 220-320";
    // A property cell may hold a line break, here splitting a value across two lines.
    QTest::newRow("expansion on two lines")
        << 2 << "Полипропилен термостабилизированный " << 8 << "1,1\n•10(-5)";
    QTest::newRow("frost on two lines")
        << 2 << "Полипропилен термостабилизированный " << 9 << "Не выше\n-15-40";
    QTest::newRow("organic glass") << 9 << "Стекло органическое конструкционное СОЛ, СТ-1,2-55" << 0
                                   << "775-710; 830-780; 1080-925; ";
    QTest::newRow("organic glass density")
        << 9 << "Стекло органическое конструкционное СОЛ, СТ-1,2-55" << 5 << "1,2; 1,19; 1,2; ";
    QTest::newRow("polyamides") << 11 << "Полиамиды" << 4 << "";
    QTest::newRow("empty line") << 19 << "" << 0 << "";
    QTest::newRow("thermosets") << 20 << "              Реактопласты" << 7 << "";
    QTest::newRow("typed as tabled") << 40 << "Э2-330-02" << 7 << "125=250";
    QTest::newRow("last") << 47 << "Аминопласт, пресс-порошок А и Б" << 0 << "";
}

void TestPlastics::rows()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(int, cell);
    QFETCH(QString, value);
    // The table must hold itemCount entries, the bound everyMaterialHasItsTexts walks up to.
    QCOMPARE(items().size(), itemCount);
    QCOMPARE(plastic(index).item, item);
    QCOMPARE(plastic(index).properties[std::size_t(cell)], value);
}

void TestPlastics::everyMaterialHasItsTexts()
{
    for (int i = 0; i < itemCount; ++i) {
        const Plastic& p = plastic(i);
        // A row is a separator exactly when it has neither processing nor description text, and
        // then every property is empty too.
        QCOMPARE(isSeparator(i), p.processing.isEmpty());
        QCOMPARE(isSeparator(i), p.description.isEmpty());
        if (isSeparator(i))
            for (const QString& v : p.properties)
                QVERIFY(v.isEmpty());
    }
    QCOMPARE(plastic(18).processing, QStringLiteral("Прямое литьевое прессование."));
    QCOMPARE(plastic(27).description,
             QStringLiteral("Состав и назначение аналогичны волокниту К-138-А."));
    QCOMPARE(plastic(32).processing, QStringLiteral("Намотка."));
    QCOMPARE(plastic(33).processing, QStringLiteral("Контактное формование."));
    QVERIFY(plastic(31).description.startsWith(QStringLiteral("Состоит из стеклотканей")));
}

TOLVEX_TEST_GUILESS_MAIN(TestPlastics)
#include "tst_plastics.moc"
