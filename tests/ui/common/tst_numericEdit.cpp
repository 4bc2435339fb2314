// Number fields on a Russian system: a typed or pasted point, and the numeric keypad's
// separator, are the decimal comma, never dropped (a dropped point made 4.8 read 48).
#include "TestSupport.h"
#include "ui/common/NumericEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tolvex;
using namespace tolvex::test;

class tst_numericEdit : public QObject
{
    Q_OBJECT
private slots:
    // Each row names the keys pressed and the text the field must show afterwards; in "second
    // point refused" the keys 1 . 2 . 3 give 1,23, because the second point is refused while the
    // digit after it is still taken.
    void typing_data()
    {
        // keys: one text per key; "kp" prefix: keypad key
        addColumns<QStringList, QString>({"keys", "shown"});
        QTest::newRow("keypad point") << QStringList{"4", "kp.", "8"} << "4,8";
        QTest::newRow("keypad comma") << QStringList{"0", "kp,", "0", "0", "1", "5"} << "0,0015";
        QTest::newRow("leading point") << QStringList{".", "5"} << ",5";
        QTest::newRow("second point refused") << QStringList{"1", ".", "2", ".", "3"} << "1,23";
    }
    void typing()
    {
        QFETCH(QStringList, keys);
        NumericEdit edit(QStringLiteral("probe"));
        // Clearing first makes the shown text come only from this row's keys, whatever the field
        // holds after it is built.
        edit.clear();
        for (const QString& key : keys) {
            const bool keypad = key.startsWith(QStringLiteral("kp"));
            // Every key goes out as Qt::Key_unknown carrying its text, so the field sees a keypad
            // separator only through its text and the KeypadModifier; "kp." is sent as the text
            // "." with that modifier.
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, keypad ? key.mid(2) : key,
                                keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QTEST(edit.text(), "shown");
    }

    void pasting_data()
    {
        addColumns<QString, QString>({"pasted", "shown"});
        QTest::newRow("point") << "2.8"
                               << "2,8";
        QTest::newRow("point and exponent") << "1.5E-5"
                                            << "1,5E-5";
        // A paste that is not a whole number leaves the cleared field empty rather than keeping
        // part of it; two points count as not a number.
        QTest::newRow("no number") << "2.8 kg"
                                   << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "";
    }
    void pasting()
    {
        QFETCH(QString, pasted);
        NumericEdit edit(QStringLiteral("probe"));
        edit.clear();
        // The clipboard is shared by the whole application, so each row sets it again just before
        // pasting.
        QApplication::clipboard()->setText(pasted);
        edit.paste();
        QTEST(edit.text(), "shown");
    }

    void roundBarLengthWithAPoint()
    {
        ProgramFolder folder;
        RunningProgram p;
        auto* material = p.find<QComboBox>("frmGeneral", "RzComboBox1");
        pick(material, material->findText(QStringLiteral("Сталь конструкционная - 7,85")));
        p.find<QToolButton>("frmGeneral", "gbProkat")->click();
        typeInto(p.find<QLineEdit>("frmGeneral", "RzNumericEdit25"), QStringLiteral("10"));
        auto* length = p.find<QLineEdit>("frmGeneral", "RzNumericEdit26");
        // The length is typed with a point; it must show as 4,8, because a dropped point would
        // make it 48 and the mass below ten times too large (29,59… instead of 2,959…).
        typeInto(length, QStringLiteral("4.8"));
        QCOMPARE(length->text(), QStringLiteral("4,8"));
        p.find<QPushButton>("frmGeneral", "RzBitBtn19")->click();
        // π · 5² · 4,8 · 7,85 / 1000
        QCOMPARE(p.find<QLineEdit>("frmGeneral", "RzNumericEdit27")->text(),
                 QStringLiteral("2,95938027968158"));
    }
};

TOLVEX_TEST_MAIN(tst_numericEdit)
#include "tst_numericEdit.moc"
