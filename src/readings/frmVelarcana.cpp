/*
 * Turns a number typed into the field into a major arcana card. Accept first checks that the field
 * is numeric, then passes the text's digit sum through reduceMajorCard. It writes this window's
 * own title for the card under the field and shows the card's picture, with the deck's shared
 * title as the tooltip. While "Save results" is checked, it also appends the reading to the
 * numbers log. A click on the picture, by mouse through eventFilter or through the KeyClick
 * object, shows the text of the card last drawn. Reset brings back the card back and an empty
 * field. The card is kept in cartaNumeros and copied into the shared shell state when drawn and
 * again before its text is shown.
 */
#include "readings/frmVelarcana.h"

#include "cards/CardRules.h"
#include "forms/KeyClick.h"
#include "forms/LoadGuard.h"
#include "forms/Look.h"
#include "readings/MensajeCarta.h"
#include "readings/ReadingControls.h"
#include "readings/ResultLogMenu.h"
#include "readings/ResultLogs.h"
#include "runtime/MessageBox.h"
#include "runtime/ProgramFolder.h"
#include "shell/SharedTables.h"
#include "shell/ShellState.h"
#include "shell/WindowNames.h"
#include "ui_frmVelarcana.h"

#include <QLayout>

namespace readings {
using shell::kFrmBio;
using shell::kFrmCalendar;
using shell::kFrmCartaDia;
using shell::kFrmName;
using shell::kFrmoracle;

namespace {

// Relative to the program folder; showCardBack resolves it with programPath each time it is
// called.
const QString kCardBack = QStringLiteral("\\amenores\\reverso2.jpg");
// Put in front of the card title in the result field.
const QString kResultPrefix = QStringLiteral("It has corresponded... ");
const QString kOnlyNumbers = QStringLiteral("You must enter only numbers");

// TitulosNumeros: this window's own wording of the card titles, for the result text only.
const std::array<const char*, kMajorCards> kTitulosNumeros = {
    "I. The Magician", "II. The Priestess",   "III. The Empress", "IV. The Emperor",
    "V. The Pope",     "VI. The Lovers",      "VII. The Chariot", "VIII. The Justice",
    "IX. The Hermit",  "X. The Fortune",      "XI. The Force",    "XII. The Hanged",
    "XIII. The Death", "XIV. The Temperance", "XV. The Devil",    "XVI. The Tower",
    "XVII. The Star",  "XVIII. The Moon",     "XIX. The Sun",     "XX. The Trial",
    "XXI. The Fool",   "XXII. The World"};

} // namespace

// Maps a card from 1 to kMajorCards to this window's wording, so card 3 reads kTitulosNumeros[2],
// "III. The Empress"; 0 or any other out-of-range value gives an empty string instead of reading
// outside the array.
QString TitulosNumeros(runtime::Integer card) {
    return card >= 1 && card <= kMajorCards ? QString::fromLatin1(kTitulosNumeros[card - 1])
                                            : QString();
}

frmVelarcana::frmVelarcana()
    : shell::ModuleForm(QString::fromLatin1(kName), QStringLiteral("Numbers")),
      menuBar(new QMenuBar(this)), ui(std::make_unique<Ui::frmVelarcana>()) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Numbers"));
    keepOnOneLine(ui->text1);
    forms::applyLook(this, {{forms::Style::Ground, {this}},
                            {forms::Style::Text, forms::labelsOf(this)},
                            {forms::Style::Field, {ui->text1, ui->Text2}}});
    ui->Label1->setFont(forms::sansSerifFont(8.25, true));
    ui->Text2->setFont(forms::sansSerifFont(9, true));
    ui->ImgVelarcana->setCursor(Qt::PointingHandCursor);
    buildMenus();
    buildTrayMenu();
    // The menu bar joins the layout only after both menus are built.
    layout()->setMenuBar(menuBar);
    // Fixed only once the menu bar is in the layout, so the size includes it.
    setFixedSize(sizeHint());
    // Must follow buildMenus, because it connects the menu actions created there.
    connectControls();
    // Until a card is drawn, the picture box shows the back.
    showCardBack();
}

frmVelarcana::~frmVelarcana() = default;

// File holds the results log items and Exit, View holds a switch item for each other reading
// window, and Help holds contents and About.
void frmVelarcana::buildMenus() {
    MnuArchivo = menuBar->addMenu(QStringLiteral("&File"));
    MnuArchivo->setObjectName(QStringLiteral("MnuArchivo"));
    MnuShowResults =
        addMenuItem(MnuArchivo, QStringLiteral("MnuShowResults"), QStringLiteral("Show results"));
    MnuRegResult =
        addMenuItem(MnuArchivo, QStringLiteral("MnuRegResult"), QStringLiteral("Save results"));
    // Its check is the save-results setting of the numbers log, set in loadModule and written back
    // in MnuRegResult_Click.
    MnuRegResult->setCheckable(true);
    MnuDelResults =
        addMenuItem(MnuArchivo, QStringLiteral("MnuDelResults"), QStringLiteral("Delete results"));
    MnuSalirArchivo = addMenuItem(MnuArchivo, QStringLiteral("MnuSalir"), QStringLiteral("Exit"));

    MnuVer = menuBar->addMenu(QStringLiteral("&View"));
    MnuVer->setObjectName(QStringLiteral("MnuVer"));
    addSwitchItem(this, MnuVer, QStringLiteral("MnuBio"), QStringLiteral("Biorhythms"), kFrmBio);
    addSwitchItem(this, MnuVer, QStringLiteral("MnuOracle"), QStringLiteral("Oracle"), kFrmoracle);
    addSwitchItem(this, MnuVer, QStringLiteral("MnuCartDia"), QStringLiteral("The Card of Day"),
                  kFrmCartaDia);
    addSwitchItem(this, MnuVer, QStringLiteral("MnuOtroDia"), QStringLiteral("Another Day"),
                  kFrmCalendar);
    addSwitchItem(this, MnuVer, QStringLiteral("MnuNom"), QStringLiteral("Names"), kFrmName);

    MnuAyuda = menuBar->addMenu(QStringLiteral("&Help"));
    MnuAyuda->setObjectName(QStringLiteral("MnuAyuda"));
    Mnucont = addMenuItem(MnuAyuda, QStringLiteral("Mnucont"), QStringLiteral("Contents of Help"));
    mnuAcercaDe = addMenuItem(MnuAyuda, QStringLiteral("mnuAcercaDe"), QStringLiteral("About..."));
}

// Adds a go-to item for each other reading window through addGoToItem; the exit action MnuSalir is
// only renamed here.
void frmVelarcana::buildTrayMenu() {
    MnuSalir->setObjectName(QStringLiteral("MnuSal"));
    addGoToItem(QStringLiteral("MnuBioIco"), QStringLiteral("Biorhythms"), kFrmBio);
    addGoToItem(QStringLiteral("MnuNomIco"), QStringLiteral("Names"), kFrmName);
    addGoToItem(QStringLiteral("MnuCdia"), QStringLiteral("Card of Day"), kFrmCartaDia);
    addGoToItem(QStringLiteral("MnuOracul"), QStringLiteral("Oracle"), kFrmoracle);
    addGoToItem(QStringLiteral("MnuOtro"), QStringLiteral("Another Day"), kFrmCalendar);
}

void frmVelarcana::connectControls() {
    connect(ui->ARButtonAcep, &QPushButton::clicked, this, &frmVelarcana::ARButtonAcep_Click);
    connect(ui->ARButtonReset, &QPushButton::clicked, this, &frmVelarcana::ARButtonReset_Click);
    connect(ui->text1, &QLineEdit::textChanged, this, &frmVelarcana::text1_Change);
    connect(MnuShowResults, &QAction::triggered, this, &frmVelarcana::MnuShowResults_Click);
    connect(MnuRegResult, &QAction::triggered, this, &frmVelarcana::MnuRegResult_Click);
    connect(MnuDelResults, &QAction::triggered, this, &frmVelarcana::MnuDelResults_Click);
    connect(MnuSalirArchivo, &QAction::triggered, this, &frmVelarcana::MnuSalir_Click);
    connect(Mnucont, &QAction::triggered, this, &frmVelarcana::Mnucont_Click);
    connect(mnuAcercaDe, &QAction::triggered, this, &frmVelarcana::MnuAbout_Click);
    // A second route to the picture's click handler, besides the left clicks caught in
    // eventFilter.
    connect(new forms::KeyClick(ui->ImgVelarcana), &forms::KeyClick::clicked, this,
            &frmVelarcana::ImgVelarcana_Click);
    ui->ImgVelarcana->installEventFilter(this);
}

// Sets the check from the stored save-results setting each time the module loads.
void frmVelarcana::loadModule() {
    MnuRegResult->setChecked(saveResultsOn(kNumbersLog));
}

// Returns the digit sum, or 0 when the field is not numeric. The check reads the field while the
// sum reads s; ARButtonAcep_Click passes a copy of the field's text, so both see the same input.
runtime::Integer frmVelarcana::SumarUnidades(QString& s) {
    shell::ShellState& state = shell::shellState();
    if (!runtime::isNumeric(ui->text1->text())) {
        // The message box lets events run, and the guard tells whether the window is still loaded
        // afterward; the field is cleared only then.
        const forms::LoadGuard guard(this);
        runtime::MsgBox(kOnlyNumbers, runtime::vbExclamation, QStringLiteral("Info"));
        if (guard) {
            ui->text1->setText(QString());
        }
        return 0;
    }
    // A sum that does not convert to an Integer counts as 0.
    const runtime::Integer sum = runtime::toInteger(digitSum(s)).value_or(0);
    // Stored in the window and in shell state before the zero test, so a 0 card also replaces the
    // shared card number.
    cartaNumeros = reduceMajorCard(sum);
    state.numCarta = cartaNumeros;
    // With a 0 card, the title, picture and log stay as they were, and the sum is still returned.
    if (cartaNumeros == 0) {
        return sum;
    }
    ui->Text2->setText(kResultPrefix + TitulosNumeros(cartaNumeros));
    showCard(cartaNumeros);
    // Logs only with saving on and a non-empty field; the entry pairs the typed text with the
    // card.
    if (MnuRegResult->isChecked() && !ui->text1->text().isEmpty()) {
        appendEntry(kNumbersLog, numbersEntry(ui->text1->text(), cartaNumeros));
    }
    return sum;
}

void frmVelarcana::showCard(runtime::Integer card) {
    shell::ShellState& state = shell::shellState();
    // A missing picture leaves the box empty; the tooltip still tells the card.
    showPicture(ui->ImgVelarcana, cardPicturePath(card, state.tipoCarta));
    // Called before TitulosCartas is read. That table is indexed from 0, so card 1 is entry 0, and
    // SumarUnidades calls this only with a nonzero card.
    shell::tituloCarta();
    ui->ImgVelarcana->setToolTip(state.TitulosCartas[card - 1]);
}

void frmVelarcana::showCardBack() {
    showPicture(ui->ImgVelarcana, runtime::programPath(kCardBack));
}

void frmVelarcana::ARButtonAcep_Click() {
    QString number = ui->text1->text();
    SumarUnidades(number);
}

void frmVelarcana::ARButtonReset_Click() {
    ui->text1->setText(QString());
    ui->Text2->setText(QString());
    showCardBack();
    ui->text1->setFocus();
}

// Only repaints; the typed text is not checked until Accept.
void frmVelarcana::text1_Change() {
    update();
}

// Copies cartaNumeros into shell state first, so the text shown is for this window's card whatever
// numCarta held before; clickCarta is true only while mensajeCarta runs.
void frmVelarcana::ImgVelarcana_Click() {
    shell::ShellState& state = shell::shellState();
    state.numCarta = cartaNumeros;
    state.clickCarta = true;
    mensajeCarta();
    state.clickCarta = false;
}

void frmVelarcana::Mnucont_Click() {
    openHelpFile();
}

void frmVelarcana::MnuShowResults_Click() {
    showResults(kNumbersLog);
}

// checked comes from the action's triggered signal, so the stored setting follows the menu check.
void frmVelarcana::MnuRegResult_Click(bool checked) {
    writeSaveResults(kNumbersLog, checked);
}

void frmVelarcana::MnuDelResults_Click() {
    deleteResults(kNumbersLog, *this);
}

// Acts only on a left click on the picture, then hands every event to the base filter, so the
// click is not consumed.
bool frmVelarcana::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->ImgVelarcana && isLeftClick(watched, event)) {
        ImgVelarcana_Click();
    }
    return shell::ModuleForm::eventFilter(watched, event);
}

} // namespace readings
