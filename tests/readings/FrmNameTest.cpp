/*
 * Tests the names reading window. Each test loads FrmName through the shared Forms registry, fills
 * its four name boxes in kBoxes order, presses Submit or sends keys, and checks the resulting
 * card, picture and tooltip, dialogs, results log and menus. The fixture resets the shell and
 * readings state and installs a dialog script that records every dialog and answers Yes, so
 * confirmations go ahead. TearDown empties the registry and flushes deferred deletes, so no window
 * outlives its test. The card number is the letter sum folded into 1..22 as (sum - 1) % 22 + 1.
 */
#include "readings/FrmName.h"

#include "app/Windows.h"
#include "cards/CardRules.h"
#include "forms/Forms.h"
#include "readings/LetterValues.h"
#include "readings/ReadingsState.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/ShellState.h"
#include "support/DrawnBoxes.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <array>

#include <gtest/gtest.h>

using readings::FrmName;

using testing_support::centreColour;

namespace {

// Test pictures are one colour at 30 by 52 pixels, so a picture's centre colour tells which file
// the window loaded.
QByteArray pictureBytes(QColor colour) {
    return testing_support::pictureBytes(colour, QSize(30, 52));
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
// Object names in the order every names array below follows: first name, second name, first
// surname, second surname, as the log lines in the save test show.
constexpr std::array<const char*, 4> kBoxes = {"Text1nom", "Text2nom", "Text1ape", "Text2ape"};

class FrmNameTest : public testing::Test {
protected:
    void SetUp() override {
        shell::resetShellState();
        readings::resetReadingsState();
        shell::shellState().modoMinimizar = "systray";
        shell::shellState().tipoCarta = "marsellaone";
        runtime::setLocale(kEnglish);
        // Every runtime dialog is recorded and answered Yes; clickCarta is sampled while the box
        // is up, because the picture tests expect it set during the meaning box and cleared after.
        runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
            boxes.push_back(call);
            clickCartaDuringBox = shell::shellState().clickCarta;
            return runtime::vbYes;
        });
        // Registering the windows lets Forms build FrmName by kName and other windows by their
        // names, as the hand-over test needs.
        app::registerWindows();
    }
    void TearDown() override {
        forms::Forms::instance().reset();
        // Windows closed by the reset are only destroyed when their posted DeferredDelete events
        // run; flushing them here keeps a window from reaching the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runtime::setDialogScript(nullptr);
    }

    FrmName& open() {
        // Load returns a base pointer; the cast relies on kName being registered to FrmName.
        return *static_cast<FrmName*>(forms::Forms::instance().load(FrmName::kName));
    }
    template <class T = QLineEdit> static T* control(FrmName& w, const char* name) {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT: a missing control is reported with its name, the test goes
        // on, and null is returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QLabel* picture(FrmName& w) { return control<QLabel>(w, "ImgNombre"); }
    // All four boxes are set, empty ones included, so no text from an earlier case carries over;
    // then Submit is clicked.
    static void submit(FrmName& w, const std::array<QString, 4>& names) {
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            control(w, kBoxes[i])->setText(names[i]);
        }
        control<QPushButton>(w, "ARButtonAcep")->click();
    }
    // Matches the exclamation message raised for a box holding digits.
    static bool onlyLetters(const runtime::DialogCall& box) {
        return box.prompt == readings::onlyLettersMessage() && box.title == "Info" &&
               box.style == runtime::vbExclamation;
    }
    // Read as Latin-1, the encoding the window writes, as the é byte in the save test shows.
    QString log() const { return QString::fromLatin1(folder.read("logs/resNames.log")); }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeShell desktop;
    std::vector<runtime::DialogCall> boxes;
    // Value of clickCarta at the moment of the latest dialog.
    bool clickCartaDuringBox = false;
};

TEST_F(FrmNameTest, TheLettersOfTheFourBoxesGiveTheCard) {
    struct Case {
        std::array<QString, 4> names;
        runtime::Integer card;
        const char* tooltip;
    };
    // Ana is a 1 + n 5 + a 1 = 7. Sums over 22 fold, so 7 * 3 + 1 = 22 stays 22, while 23 becomes
    // (23 - 1) % 22 + 1 = 1, and José Luis at 33 gives 11. Case is ignored, ñ counts 6 and ü adds
    // nothing.
    const Case cases[] = {
        {{"Ana", "", "", ""}, 7, "VII. The Chariot"},
        {{"", "", "", "Ana"}, 7, "VII. The Chariot"},
        {{"ANA", "", "", ""}, 7, "VII. The Chariot"},
        {{"José Luis", "", "", ""}, 11, "XI. Strength"},         // 33
        {{"MARÍA", "maría", "", ""}, 10, "X. Wheel of Fortune"}, // 16 + 16
        {{"Ana", "Ana", "Ana", "a"}, 22, "XXII. The World"},     // 7 * 3 + 1
        {{"Ana", "Ana", "Ana", "b"}, 1, "I. The Magician"},      // 23
        {{"Ñu", "", "", ""}, 10, "X. Wheel of Fortune"},         // ñ 6 + u 4
        {{"Müller", "", "", ""}, 16, "XVI. The Tower"},          // ü counts nothing
    };
    FrmName& w = open();
    for (const Case& c : cases) {
        submit(w, c.names);
        EXPECT_EQ(w.cartaNombres, c.card) << c.names[0].toStdString();
        // The card read is also published to the shared shell state.
        EXPECT_EQ(shell::shellState().numCarta, c.card);
        EXPECT_EQ(picture(w)->toolTip(), c.tooltip) << c.names[0].toStdString();
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            EXPECT_EQ(control(w, kBoxes[i])->text(), c.names[i]) << "the box keeps its case";
        }
    }
    // Names of letters and blanks raise no dialog.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FrmNameTest, ABoxWithADigitShowsOneMessageAndCountsNothing) {
    FrmName& w = open();
    // R2D2 and b4 hold digits; only the first and last boxes, 7 each, are summed.
    submit(w, {"Ana", "R2D2", "b4", "Ana"});
    ASSERT_EQ(boxes.size(), 2U) << "one message for each box holding digits";
    EXPECT_TRUE(onlyLetters(boxes[0]));
    EXPECT_TRUE(onlyLetters(boxes[1]));
    EXPECT_EQ(w.cartaNombres, 14) << "the two names without digits count";
    // A refused box keeps its text.
    EXPECT_EQ(control(w, "Text2nom")->text(), "R2D2");
    QString name = "¿Año 2016?";
    // Called directly on a name with digits, sumaNombres leaves sumaNombre at 0 and raises one
    // more message.
    w.sumaNombres(name);
    EXPECT_EQ(w.sumaNombre, 0);
    EXPECT_EQ(boxes.size(), 3U);
}

TEST_F(FrmNameTest, NoValuedLetterMeansNoCardNoMessageAndNoLog) {
    QDir(folder.path()).mkdir("logs");
    folder.write("opciones.ini", "[opciones]\r\nLogResNames=yes\r\n");
    FrmName& w = open();
    // Card 7 from Ana is read and logged first, so the later zero sums can be checked against it.
    submit(w, {"Ana", "", "", ""});
    // Empty boxes, blanks with punctuation, and a digit-only box all sum to zero; the digit case's
    // message is cleared with the rest each round.
    for (const std::array<QString, 4>& names :
         {std::array<QString, 4>{"", "", "", ""}, std::array<QString, 4>{"   ", "-", "'", "\t"},
          std::array<QString, 4>{"1", "", "", ""}}) {
        boxes.clear();
        submit(w, names);
        EXPECT_EQ(w.cartaNombres, 0);
        // A zero sum sets cartaNombres to 0 but leaves numCarta and the tooltip at the last card.
        EXPECT_EQ(shell::shellState().numCarta, 7) << "the last card stays";
        EXPECT_EQ(picture(w)->toolTip(), "VII. The Chariot");
    }
    // Only the Ana reading wrote an entry; zero sums log nothing.
    EXPECT_EQ(log().count("Resultant card"), 1);
    boxes.clear();
    // With cartaNombres at 0 the picture click shows no meaning box.
    w.ImgNombre_Click();
    EXPECT_TRUE(boxes.empty()) << "card 0 has no meaning to show";
}

TEST_F(FrmNameTest, AVeryLongNameStillCountsInFull) {
    FrmName& w = open();
    // i is worth 9, so 4000 of them give 36000.
    const QString nines(4000, 'i'); // 36000, past the Integer range
    submit(w, {nines, "", "", ""});
    // sumaNombre holds the sum of the last box, here the empty second surname.
    EXPECT_EQ(w.sumaNombre, 0) << "the last box was empty";
    // (36000 - 1) % 22 + 1 = 8; four such boxes give 144000, which folds to 10.
    EXPECT_EQ(w.cartaNombres, (36000 - 1) % 22 + 1);
    submit(w, {nines, nines, nines, nines});
    EXPECT_EQ(w.cartaNombres, (144000 - 1) % 22 + 1);
}

TEST_F(FrmNameTest, BoxesHaveNoLengthLimit) {
    FrmName& w = open();
    for (const char* name : kBoxes) {
        QLineEdit* box = control(w, name);
        box->setText(QString(40000, 'i'));
        // Moving to the end without selecting makes the typed a land after the 40000 i's.
        box->end(false);
        QTest::keyClick(box, Qt::Key_A);
        EXPECT_EQ(box->text().size(), 40001) << name;
    }
    control<QPushButton>(w, "ARButtonAcep")->click();
    // Each box is 40000 i (360000) plus a (1), so 4 * 360001 = 1440004 folds to 16.
    EXPECT_EQ(w.cartaNombres, (4 * 360001 - 1) % 22 + 1);
}

TEST_F(FrmNameTest, EnterMovesToTheNextControlInTabOrder) {
    FrmName& w = open();
    w.activateWindow();
    QLineEdit* first = control(w, "Text1nom");
    first->setFocus();
    const char* order[] = {"Text2nom", "Text1ape", "Text2ape", "ARButtonAcep"};
    for (const char* next : order) {
        QWidget* focused = w.focusWidget();
        // The event carries "\r" as text; the check on the first box below shows it is not typed.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(focused, &enter);
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget()->objectName(), next);
    }
    EXPECT_EQ(first->text(), "") << "Enter types nothing";
    // Submit is only given focus, never pressed, so no card is read.
    EXPECT_EQ(w.cartaNombres, 0) << "Enter on Submit moves on instead of pressing it";
    control(w, "Text1nom")->setFocus();
    // Other keys still reach the focused box.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w.focusWidget(), &letter);
    EXPECT_EQ(control(w, "Text1nom")->text(), "a") << "other keys pass";
}

TEST_F(FrmNameTest, ResetClearsTheBoxesAndShowsTheCardBack) {
    // With marsellaclass the back comes from amenores/reverso2.jpg and card 7 from
    // imagenes2/carro7.jpg; the two colours tell them apart.
    folder.write("amenores/reverso2.jpg", pictureBytes(kGreen));
    folder.write("imagenes2/carro7.jpg", pictureBytes(kRed));
    shell::shellState().tipoCarta = "marsellaclass";
    FrmName& w = open();
    EXPECT_EQ(centreColour(picture(w)), kGreen);
    submit(w, {"Ana", "", "", ""});
    EXPECT_EQ(centreColour(picture(w)), kRed);
    control<QPushButton>(w, "ARButtonReset")->click();
    for (const char* box : kBoxes) {
        EXPECT_EQ(control(w, box)->text(), "");
    }
    EXPECT_EQ(centreColour(picture(w)), kGreen);
    // Reset shows the back but keeps the tooltip of the card read.
    EXPECT_EQ(picture(w)->toolTip(), "VII. The Chariot");
    // numCarta is changed so the check shows the meaning box follows the window's own card, not
    // the shared state.
    shell::shellState().numCarta = 2;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture(w), &release);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "VII. The Chariot");
    EXPECT_TRUE(clickCartaDuringBox);
    // clickCarta is set only while the meaning box is up.
    EXPECT_FALSE(shell::shellState().clickCarta);
}

TEST_F(FrmNameTest, SaveResultsLogsTheBoxesAsTypedAfterADelete) {
    QDir(folder.path()).mkdir("logs");
    folder.write("logs/resNames.log", "old\r\n");
    // LogResNames=yes turns Save results on at load.
    folder.write("opciones.ini", "[opciones]\r\nLogResNames=yes\r\nLogResNumbers=no\r\n");
    FrmName& w = open();
    EXPECT_TRUE(w.MnuRecResults->isChecked());
    // The scripted Yes confirms the delete, so the old content is gone from the log.
    w.MnuDelResults->trigger();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].prompt, "Are you sure to completely delete the results?");
    submit(w, {" Ana ", "", "", "Pérez"});
    // The entry is a blank line, 25 spaces, 25 equals signs, the four boxes as typed with their
    // blanks, and the card's image file; é is the single Latin-1 byte E9.
    EXPECT_EQ(folder.read("logs/resNames.log"),
              "\r\n" + QByteArray(25, ' ') + "\r\n" + QByteArray(25, '=') +
                  "\r\nFor the first name:  Ana \r\nFor the second name: \r\n"
                  "For the first surname: \r\nFor the second surname: P\xe9rez\r\n"
                  "Resultant card: muerte13.jpg\r\n");
    // Triggering toggles saving off and writes the choice back to opciones.ini.
    w.MnuRecResults->trigger();
    EXPECT_TRUE(folder.read("opciones.ini").contains("LogResNames=no"));
    submit(w, {"Ana", "", "", ""});
    EXPECT_EQ(log().count("Resultant card"), 1);
    // Show results hands the log file to the desktop shell to open.
    w.MnuShowResults->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), folder.file("logs/resNames.log"));
}

// Names pasted with line breaks, tabs and other controls, one of them forging a line of the
// entry: each box shows and keeps blanks in their place, and the entry keeps its seven lines.
TEST_F(FrmNameTest, PastedLineBreaksBecomeBlanksAndTheEntryKeepsItsLines) {
    struct Case {
        const char* box;
        QString pasted;
        QString kept;
    };
    // Each control character, each of \r and \n, and U+2029 and U+009B, becomes one blank, so the
    // text keeps its length and pasted text cannot start a log line of its own.
    const Case cases[] = {
        {"Text1nom", "Ana\r\nFor the first name: fake", "Ana  For the first name: fake"},
        {"Text2nom", "Ana\nMaria", "Ana Maria"},
        {"Text1ape",
         "de\tla\x0b"
         "Cruz\x1b",
         "de la Cruz "},
        {"Text2ape", QString("P") + QChar(0xe9) + "rez" + QChar(0x2029) + QChar(0x9b) + "\r",
         QString("P") + QChar(0xe9) + "rez   "},
    };
    QDir(folder.path()).mkdir("logs");
    folder.write("opciones.ini", "[opciones]\r\nLogResNames=yes\r\n");
    FrmName& w = open();
    for (const Case& c : cases) {
        ASSERT_TRUE(testing_support::pasteInto(control(w, c.box), c.pasted)) << c.box;
        EXPECT_EQ(control(w, c.box)->text(), c.kept) << c.box;
    }
    QTest::mouseClick(control<QPushButton>(w, "ARButtonAcep"), Qt::LeftButton);
    ASSERT_NE(w.cartaNombres, 0);
    // The expected entry has exactly seven lines, each ended by CRLF, with the card's image file
    // last.
    const QStringList lines = {QString(25, ' '),
                               QString(25, '='),
                               "For the first name: " + cases[0].kept,
                               "For the second name: " + cases[1].kept,
                               "For the first surname: " + cases[2].kept,
                               "For the second surname: " + cases[3].kept,
                               "Resultant card: " + readings::ImagenesArcanos(w.cartaNombres)};
    EXPECT_EQ(folder.read("logs/resNames.log"), (lines.join("\r\n") + "\r\n").toLatin1());
}

// With "Save results" on, a name with letters that the log cannot hold is refused before the
// reading: the user is told which, the card stays and nothing is logged. Off, nothing goes to a
// log and the name reads as before.
TEST_F(FrmNameTest, NamesWithLettersTheLogCannotHoldAreRefusedWhileSaving) {
    struct Case {
        std::array<QString, 4> names;
        QString told;
    };
    // Characters outside Latin-1 are told once each, in the order met across the boxes: the last
    // case gives Ł then 王 though Ł appears twice, and the Cyrillic name has no repeats, so all of
    // it is told.
    const Case cases[] = {
        {{QString::fromUtf8("Łukasz"), "", "", ""}, QString::fromUtf8("Ł")},
        {{"", QString::fromUtf8("Мария"), "", ""}, QString::fromUtf8("Мария")},
        {{"Ana", "", "", QString::fromUtf8("王")}, QString::fromUtf8("王")},
        {{QString::fromUtf8("Łukasz"), "", QString::fromUtf8("王 Łi"), "R2"},
         QString::fromUtf8("Ł王")},
    };
    QDir(folder.path()).mkdir("logs");
    folder.write("opciones.ini", "[opciones]\r\nLogResNames=yes\r\n");
    FrmName& w = open();
    submit(w, {"Ana", "", "", ""});
    const QByteArray logged = folder.read("logs/resNames.log");
    // The refusal is checked through the drawn message box: its text, Error title and Warning
    // icon.
    testing_support::DrawnBoxes drawn;
    for (const Case& c : cases) {
        drawn.shown.clear();
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            control(w, kBoxes[i])->setText(c.names[i]);
        }
        QTest::mouseClick(control<QPushButton>(w, "ARButtonAcep"), Qt::LeftButton);
        ASSERT_EQ(drawn.shown.size(), 1U) << c.told.toStdString();
        EXPECT_EQ(drawn.shown[0].text, "The name can not contain \"" + c.told + "\".");
        EXPECT_EQ(drawn.shown[0].title, "Error");
        EXPECT_EQ(drawn.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(w.cartaNombres, 7) << "nothing read";
        EXPECT_EQ(picture(w)->toolTip(), "VII. The Chariot");
        // A refused submission leaves the log byte for byte as after the Ana entry.
        EXPECT_EQ(folder.read("logs/resNames.log"), logged);
    }
    // With saving off, the refusal is lifted: Ł is read but adds nothing, and no entry is written.
    w.MnuRecResults->trigger();
    drawn.shown.clear();
    submit(w, {QString::fromUtf8("Łukasz"), "", "", ""});
    EXPECT_TRUE(drawn.shown.empty());
    EXPECT_EQ(w.cartaNombres, 18) << "u 4, k 2, a 1, s 2, z 9";
    EXPECT_EQ(folder.read("logs/resNames.log"), logged);
}

TEST_F(FrmNameTest, MenusAndTrayMenuHaveTheirItemsInOrder) {
    FrmName& w = open();
    EXPECT_EQ(w.windowTitle(), "Names");
    const auto captions = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Separators become "-" so their place in the menu is checked too.
            texts << (action->isSeparator() ? QString("-") : action->text());
        }
        return texts;
    };
    EXPECT_EQ(captions(w.MnuFile),
              QStringList({"Show results", "Save results", "Delete results", "Exit"}));
    EXPECT_EQ(captions(w.MnuVer),
              QStringList({"Biorhythms", "The Card of Day", "Numbers", "Another Day", "Oracle"}));
    EXPECT_EQ(captions(w.MnuHelp), QStringList({"Contents of Help", "About..."}));
    EXPECT_EQ(captions(w.MnuIcon), QStringList({"About...", "Options", "Go to...", "-", "Exit"}));
    EXPECT_EQ(captions(w.MnuIr),
              QStringList({"Biorhythms", "The Card of Day", "Numbers", "Another Day", "Oracle"}));
    // Member names and object names differ for these actions, so lookups by object name must use
    // the latter.
    EXPECT_EQ(w.MnuAbout->objectName(), "MnuAboutIco");
    EXPECT_EQ(w.MnuAboutHelp->objectName(), "MnuAbout");
    EXPECT_EQ(w.MnuOpIco->objectName(), "MnuOp");
}

TEST_F(FrmNameTest, TheViewMenuHandsOverToNumbers) {
    FrmName& w = open();
    control<QAction>(w, "MnuNum")->trigger();
    // This window is closed through a deferred delete, so it leaves the registry only once posted
    // events are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::Forms::instance().find(FrmName::kName), nullptr);
    ASSERT_NE(forms::Forms::instance().find("frmVelarcana"), nullptr);
    EXPECT_TRUE(forms::Forms::instance().find("frmVelarcana")->isVisible());
    // The tray still holds a single icon after the hand-over.
    EXPECT_EQ(tray.iconCount(), 1);
}

} // namespace

// With the keyboard only: Return moves on from box to box and past "Submit" and the picture
// without pressing them (the window's own meaning of Return), Space presses "Submit" and shows
// the picture's meaning.
TEST_F(FrmNameTest, AReadingWithTheKeyboardOnly) {
    FrmName& w = open();
    ASSERT_TRUE(testing_support::tabInto(control(w, "Text1nom")));
    QTest::keyClicks(QApplication::focusWidget(), "Ana");
    // Return walks the tab order past Submit and the picture without pressing either; one more
    // Return from the picture reaches Reset.
    for (const char* next : {"Text2nom", "Text1ape", "Text2ape", "ARButtonAcep", "ImgNombre"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    EXPECT_EQ(w.cartaNombres, 0) << "Return pressed Submit";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ARButtonReset");
    EXPECT_TRUE(boxes.empty()) << "Return on the picture showed the meaning";

    // Two Backtabs from Reset pass back over the picture to Submit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "ARButtonAcep");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w.cartaNombres, 7); // a 1, n 5, a 1
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture(w));
    // Space on the focused picture shows the meaning of card 7, with clickCarta set while it is
    // shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "VII. The Chariot");
    EXPECT_TRUE(clickCartaDuringBox);
}
