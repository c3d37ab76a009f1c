/*
 * Oracle window: each of the four suit question boxes gives a minor card. The question's letter
 * sum plus the digit sum of the reading date is reduced to a minor card. "Result" joins the four
 * sums with the date sum into one global major card. When the "Tirada" option allows it, each
 * drawn card may be painted reversed. The first suit reading sets lecturaIniciada, which locks the
 * reading date until a reset or unload. Clicking a card shows its text in TxtEdit, and globalHecha
 * keeps the global text tied to a global card that is still current. A background MIDI tune is
 * switched by two pictures in the same place, and TimerMidi restarts it. Results go to the oracle
 * log when that menu item is checked.
 */
#include "readings/Frmoracle.h"

#include "cards/CardRules.h"
#include "forms/KeyClick.h"
#include "forms/LoadGuard.h"
#include "forms/Look.h"
#include "forms/UiPictures.h"
#include "platform/IniFile.h"
#include "readings/LetterValues.h"
#include "readings/OracleMusic.h"
#include "readings/OracleTexts.h"
#include "readings/ReadingControls.h"
#include "readings/ReadingsState.h"
#include "readings/ResultLogMenu.h"
#include "readings/ResultLogs.h"
#include "runtime/Clock.h"
#include "runtime/EventLoop.h"
#include "runtime/MessageBox.h"
#include "runtime/ProgramFolder.h"
#include "runtime/SystemFormats.h"
#include "shell/RotarImagen.h"
#include "shell/Settings.h"
#include "shell/SharedTables.h"
#include "shell/ShellState.h"
#include "shell/WindowNames.h"
#include "ui_Frmoracle.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QMouseEvent>

namespace readings {
using shell::kFrmBio;
using shell::kFrmCalendar;
using shell::kFrmCartaDia;
using shell::kFrmName;
using shell::kFrmVelarcana;

namespace {

// Minor-card pictures and both card backs are read from this folder under the program folder.
const QString kMinorFolder = QStringLiteral("\\amenores\\");
// A pattern for runtime::formatDate, used both on the date button and in the global log entry.
const QString kDateFormat = QStringLiteral("dddd, mmmm d yyyy");
const QString kDateCaption = QStringLiteral("- Date of reading -");
const QString kDateLocked = QStringLiteral("The date must be changed before the read is done!");
const QString kQuestionFault = QStringLiteral("The question can not contain \"%1\".");
// The form has no layout to hold the menu bar, so buildMenus places it by hand across the top with
// this height.
constexpr int kMenuBarHeight = 24;

// A data folder under the program folder, left out at the root of the file system.
QString dataFolder(const QString& folder) {
    // For example, a program folder at the root of the file system gives programPath an empty
    // folder instead of this one.
    return runtime::programFolderIsRoot() ? QString() : folder;
}

// The dialog's own loop lets events run.
QString chooseMidiFile(QWidget* parent) {
    // The dialog's loop lets events run while it is open. A cancelled dialog returns an empty
    // name.
    const runtime::NestedEvents modal;
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open file..."),
                                        runtime::programFolder(),
                                        QStringLiteral("Files mid (*.mid*)"));
}

void setDateOf(QCalendarWidget* view, runtime::DateValue fecha) {
    const QDate date = runtime::toQDate(fecha);
    // The date is selected and its month page is opened, so the view shows the date even when it
    // lies in another month.
    view->setSelectedDate(date);
    view->setCurrentPage(date.year(), date.month());
}

} // namespace

Frmoracle::Frmoracle()
    : shell::ModuleForm(QString::fromLatin1(kName), QStringLiteral("ORACLE")),
      TimerMidi(new QTimer(this)), menuBar(new QMenuBar(this)),
      ui(std::make_unique<Ui::Frmoracle>()) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("ORACLE"));
    for (QLineEdit* question : {ui->TxtEsp, ui->TxtBas, ui->TxtCop, ui->TxtOr}) {
        keepOnOneLine(question);
    }
    // The window keeps its designed size.
    setFixedSize(size());
    TimerMidi->setInterval(kTimerMidiMs);
    buildMenus();
    styleControls();
    connectControls();
}

Frmoracle::~Frmoracle() = default;

void Frmoracle::buildMenus() {
    menuBar->setGeometry(0, 0, width(), kMenuBarHeight);
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    MnuShowResults = item(file, "MnuShowResults", QStringLiteral("Show results"));
    MnuRegResult = item(file, "MnuRegResult", QStringLiteral("Save results"));
    MnuRegResult->setCheckable(true);
    MnuDelResults = item(file, "MnuDelResults", QStringLiteral("Delete results"));
    // The tray menu's "Exit" is MnuSal here; the File menu's is MnuSalir.
    MnuSalir->setObjectName(QStringLiteral("MnuSal"));
    MnuFileSalir = item(file, "MnuSalir", QStringLiteral("Exit"));

    QMenu* view = menuBar->addMenu(QStringLiteral("&View"));
    MnuBio = item(view, "MnuBio", QStringLiteral("Biorhythms"));
    MnuCdia = item(view, "MnuCdia", QStringLiteral("The Card of Day"));
    MnuNum = item(view, "MnuNum", QStringLiteral("Numbers"));
    MnuOtro = item(view, "MnuOtro", QStringLiteral("Another Day"));
    MnuNom = item(view, "MnuNom", QStringLiteral("Names"));

    QMenu* settings = menuBar->addMenu(QStringLiteral("&Settings"));
    MnuOp = item(settings, "MnuOp", QStringLiteral("Options"));
    MnuEliSound = item(settings, "MnuEliSound", QStringLiteral("Choose a midi file"));

    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    MnuCont = item(help, "MnuCont", QStringLiteral("Contents of Help"));
    MnuAcerca = item(help, "MnuAcerca", QStringLiteral("About..."));

    // The tray items switch windows on their own; only the File and View items need the
    // connections made in connectControls.
    MnuBioIco = addGoToItem(QStringLiteral("MnuBioIco"), QStringLiteral("Biorhythms"), kFrmBio);
    MnuNomIco = addGoToItem(QStringLiteral("MnuNomIco"), QStringLiteral("Names"), kFrmName);
    MnuHoy = addGoToItem(QStringLiteral("MnuHoy"), QStringLiteral("The Card of Day"), kFrmCartaDia);
    MnuNumer = addGoToItem(QStringLiteral("MnuNumer"), QStringLiteral("Numbers"), kFrmVelarcana);
    MnuOtroDia =
        addGoToItem(QStringLiteral("MnuOtroDia"), QStringLiteral("Another Day"), kFrmCalendar);
}

void Frmoracle::styleControls() {
    forms::applyLook(
        this, {{forms::Style::Ground, {this}},
               {forms::Style::Text, forms::labelsOf(this)},
               {forms::Style::Frame, {ui->imgesp, ui->imgbas, ui->imgcop, ui->imgor, ui->imgfinal}},
               {forms::Style::Flat, {ui->ImageSoundMidOn, ui->ImageSoundMidOff}},
               {forms::Style::Field, {ui->TxtEsp, ui->TxtBas, ui->TxtCop, ui->TxtOr, ui->TxtEdit}},
               {forms::Style::Command, {ui->XPButton1}}});
    // The longest suit title stands on one line over its corner only in a narrow face.
    for (QLabel* title : {ui->LblEsp, ui->LblBas, ui->LblCop, ui->LblOr}) {
        title->setFont(forms::arialNarrowFont(9, true));
    }
    for (QLineEdit* question : {ui->TxtEsp, ui->TxtBas, ui->TxtCop, ui->TxtOr}) {
        question->setFont(forms::arialFont(10));
    }
    for (QPushButton* button : {static_cast<QPushButton*>(ui->ARButtonAcepEsp),
                                static_cast<QPushButton*>(ui->ARButtonAcepBas),
                                static_cast<QPushButton*>(ui->ARButtonAcepCop),
                                static_cast<QPushButton*>(ui->ARButtonAcepOr),
                                static_cast<QPushButton*>(ui->ARButtonReset)}) {
        button->setFont(forms::arialFont(9, true));
    }
    ui->ARButtonResult->setFont(forms::arialFont(11, true));
    ui->XPButton1->setFont(forms::arialFont(9, true));
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(10);
    ui->TxtEdit->setFont(comic);
    ui->TxtEdit->hide();
    // Only the days a date value holds can be read.
    ui->MonthView1->setDateRange(runtime::firstDate(), runtime::lastDate());
    ui->MonthView1->hide();
    // Raised so that, when shown, it lies over the card pictures beside it.
    ui->MonthView1->raise();
    ui->ImageSoundMidOn->setPixmap(forms::uiPicture(QStringLiteral("sound-on")));
    ui->ImageSoundMidOff->setPixmap(forms::uiPicture(QStringLiteral("sound-off")));
    // Both switch pictures start shown until startMusicAtLoad picks one. Hiding "on" here keeps
    // them from showing together before that.
    ui->ImageSoundMidOn->hide();
    for (QLabel* picture : {ui->imgesp, ui->imgbas, ui->imgcop, ui->imgor, ui->imgfinal,
                            ui->ImageSoundMidOn, ui->ImageSoundMidOff}) {
        picture->setAlignment(Qt::AlignCenter);
        picture->setCursor(Qt::PointingHandCursor);
        // Clicks on the pictures reach eventFilter, which calls the same handlers that the
        // KeyClick objects call for keys.
        picture->installEventFilter(this);
    }
    for (QLabel* box : {ui->imgesp, ui->imgbas, ui->imgcop, ui->imgor}) {
        showBack(box, kSuitBack);
    }
    showBack(ui->imgfinal, kGlobalBack);
}

void Frmoracle::connectControls() {
    connect(TimerMidi, &QTimer::timeout, this, &Frmoracle::TimerMidi_Timer);
    connect(ui->ARButtonAcepEsp, &QPushButton::clicked, this, &Frmoracle::ARButtonAcepEsp_Click);
    connect(ui->ARButtonAcepBas, &QPushButton::clicked, this, &Frmoracle::ARButtonAcepBas_Click);
    connect(ui->ARButtonAcepCop, &QPushButton::clicked, this, &Frmoracle::ARButtonAcepCop_Click);
    connect(ui->ARButtonAcepOr, &QPushButton::clicked, this, &Frmoracle::ARButtonAcepOr_Click);
    connect(ui->ARButtonResult, &QPushButton::clicked, this, &Frmoracle::ARButtonResult_Click);
    connect(ui->ARButtonReset, &QPushButton::clicked, this, &Frmoracle::ARButtonReset_Click);
    connect(ui->XPButton1, &QPushButton::clicked, this, &Frmoracle::XPButton1_Click);
    // A day is picked by a click, or by Return or Space on the day the keys chose.
    connect(ui->MonthView1, &QCalendarWidget::clicked, this, &Frmoracle::MonthView1_DateClick);
    // activated covers the keyboard choice of a day (Return), and clicked covers the mouse.
    connect(ui->MonthView1, &QCalendarWidget::activated, this, &Frmoracle::MonthView1_DateClick);
    connect(new forms::KeyClick(ui->MonthView1->focusProxy(), forms::KeyClick::Keys::SpaceOnly),
            &forms::KeyClick::clicked, this,
            [this] { MonthView1_DateClick(ui->MonthView1->selectedDate()); });
    const std::pair<QLabel*, void (Frmoracle::*)()> keyClicks[] = {
        {ui->imgesp, &Frmoracle::imgesp_Click},
        {ui->imgbas, &Frmoracle::imgbas_Click},
        {ui->imgcop, &Frmoracle::imgcop_Click},
        {ui->imgor, &Frmoracle::imgor_Click},
        {ui->imgfinal, &Frmoracle::imgfinal_Click},
        {ui->ImageSoundMidOn, &Frmoracle::ImageSoundMidOn_Click},
        {ui->ImageSoundMidOff, &Frmoracle::ImageSoundMidOff_Click},
    };
    for (const auto& [control, handler] : keyClicks) {
        // Without a keys argument, KeyClick uses its default keys, unlike the Space-only ones on
        // the calendar and in FrmName.
        connect(new forms::KeyClick(control), &forms::KeyClick::clicked, this, handler);
    }
    connect(ui->TxtEsp, &QLineEdit::textChanged, this, &Frmoracle::TxtEsp_Change);
    connect(MnuShowResults, &QAction::triggered, this, &Frmoracle::MnuShowResults_Click);
    // The handler sets or clears the mark itself.
    connect(MnuRegResult, &QAction::triggered, this, [this](bool checked) {
        // The checkable action has already flipped its mark. Undoing that here lets
        // MnuRegResult_Click flip it once. Example: unchecked, then clicked, gives checked=true;
        // the mark is set back to false, and the handler sets it to true and stores true.
        MnuRegResult->setChecked(!checked);
        MnuRegResult_Click();
    });
    connect(MnuDelResults, &QAction::triggered, this, &Frmoracle::MnuDelResults_Click);
    connect(MnuFileSalir, &QAction::triggered, this, &Frmoracle::UnloadAllForms);
    connect(MnuBio, &QAction::triggered, this, [this] { switchTo(kFrmBio); });
    connect(MnuCdia, &QAction::triggered, this, [this] { switchTo(kFrmCartaDia); });
    connect(MnuNum, &QAction::triggered, this, [this] { switchTo(kFrmVelarcana); });
    connect(MnuOtro, &QAction::triggered, this, [this] { switchTo(kFrmCalendar); });
    connect(MnuNom, &QAction::triggered, this, [this] { switchTo(kFrmName); });
    connect(MnuOp, &QAction::triggered, this, &Frmoracle::MnuOpIco_Click);
    connect(MnuEliSound, &QAction::triggered, this, &Frmoracle::MnuEliSound_Click);
    connect(MnuCont, &QAction::triggered, this, &Frmoracle::Mnucont_Click);
    connect(MnuAcerca, &QAction::triggered, this, &Frmoracle::MnuAbout_Click);
}

bool Frmoracle::eventFilter(QObject* watched, QEvent* event) {
    // Everything but a left click goes to the base filter untouched.
    if (!isLeftClick(watched, event)) {
        return shell::ModuleForm::eventFilter(watched, event);
    }
    if (watched == ui->imgesp) {
        imgesp_Click();
    } else if (watched == ui->imgbas) {
        imgbas_Click();
    } else if (watched == ui->imgcop) {
        imgcop_Click();
    } else if (watched == ui->imgor) {
        imgor_Click();
    } else if (watched == ui->imgfinal) {
        imgfinal_Click();
    } else if (watched == ui->ImageSoundMidOn) {
        ImageSoundMidOn_Click();
    } else if (watched == ui->ImageSoundMidOff) {
        ImageSoundMidOff_Click();
    }
    // A left click on a watched object is consumed here, after its handler has run.
    return true;
}

void Frmoracle::Form_Load() {
    // Loading stays alive for the whole load, including the early return below.
    const Loading loading;
    readDesactivarTooltips();
    addOwnTrayIcon();
    readModoSilencioso();
    readEstiloTooltips();
    TimerMidi->stop();
    // When the tune cannot be started, the rest of the load is skipped: no reading date, no log
    // mark and no showing.
    if (!startMusicAtLoad()) {
        return;
    }
    readBackgroundSound();
    LeerTirada();
    showUnlessStartMinimised();
    switchingFlag() = false;
    // A new load starts the reading date at today, and the calendar opens on today until a day is
    // picked.
    fechaLectura = runtime::Today();
    showReadingDate(fechaLectura);
    calendarioUsado = false;
    MnuRegResult->setChecked(saveResultsOn(kOracleLog));
}

void Frmoracle::Form_Unload(int& cancel) {
    stopTuneAtUnload();
    // The closed tune never reports its end again; the loop would only tick.
    TimerMidi->stop();
    // The flag is read before the base unload runs, so its value at the start of the unload
    // decides whether the reading is unlocked.
    const bool reallyUnloads = switchingFlag();
    shell::ModuleForm::Form_Unload(cancel);
    if (reallyUnloads) {
        lecturaIniciada = false;
    }
}

QString Frmoracle::LeerTirada() {
    const QString tirada = platform::GetPrivateProfileString(
        shell::kSeccionOpciones, QStringLiteral("Tirada"), QString(), shell::settingsFile());
    // Only the reversed-card permission is kept in shared state; the returned text is ignored by
    // every caller here.
    shell::shellState().tiradaReal = tiradaAllowsReversed(tirada);
    return tirada;
}

void Frmoracle::sumdate(runtime::DateValue fecha) {
    // The digits are taken from the short date text in the system's format.
    sumaFecha = dateDigitSum(runtime::shortDateText(fecha));
}

void Frmoracle::sustituir(const QString& texto) {
    sumaLetras = questionLetterSum(texto);
}

Frmoracle::SuitControls Frmoracle::controlsOf(Suit suit) {
    switch (suit) {
    case Suit::Swords:
        return {ui->TxtEsp, ui->imgesp, &sumaEspadas, &cartaEspadas};
    case Suit::Wands:
        return {ui->TxtBas, ui->imgbas, &sumaBastos, &cartaBastos};
    case Suit::Cups:
        return {ui->TxtCop, ui->imgcop, &sumaCopas, &cartaCopas};
    case Suit::Coins:
        // Coins, and any value outside the four cases, fall through to the coins controls below.
        break;
    }
    return {ui->TxtOr, ui->imgor, &sumaOros, &cartaOros};
}

// Reads one suit: it checks the question for logging, sums its letters and adds the date sum. The
// card is reduced to a minor card, painted, and optionally logged. The sum and card are written
// through the pointers of controlsOf into that suit's own members.
void Frmoracle::readSuit(Suit suit) {
    shell::ShellState& s = shell::shellState();
    const SuitControls c = controlsOf(suit);
    // Told before anything is read: the user corrects the question, and the log keeps its
    // encoding.
    if (MnuRegResult->isChecked() && !loggable({c.question->text()}, kQuestionFault)) {
        return;
    }
    // The Tirada option is read again on each reading, so a change made in Options counts at once.
    LeerTirada();
    sustituir(c.question->text());
    // Any attempt at a suit reading makes the global card stale, even one that stops at the zero
    // sum just below.
    globalHecha = false;
    if (sumaLetras == 0) {
        // A question with no letters leaves this suit's previous sum and card in place, and the
        // date stays unlocked.
        return;
    }
    // From here on the reading date can no longer be changed.
    lecturaIniciada = true;
    *c.sum = sumaLetras;
    sumdate(fechaLectura);
    *c.card = reduceOracleCard(*c.sum + sumaFecha, kMinorCards);
    s.numCarta = *c.card;
    rutaCartas = runtime::programPath(dataFolder(kMinorFolder));
    if (s.tiradaReal) {
        // The orientation is drawn only when reversed cards are allowed. Otherwise the old value
        // stays, but reversed below is false anyway.
        orientacion = drawOrientation();
    }
    const bool reversed = s.tiradaReal && orientacion == kReversed;
    const QString picture = minorCardPicture(suit, *c.card);
    paintCard(c.picture, runtime::programPath(dataFolder(kMinorFolder) + picture), reversed);
    if (MnuRegResult->isChecked() && !c.question->text().isEmpty()) {
        appendEntry(kOracleLog, oracleSuitEntry(suitLogWord(suit), c.question->text(), picture,
                                                s.tiradaReal, orientacion == kReversed));
    }
}

void Frmoracle::ARButtonAcepEsp_Click() {
    readSuit(Suit::Swords);
}

void Frmoracle::ARButtonAcepBas_Click() {
    readSuit(Suit::Wands);
}

void Frmoracle::ARButtonAcepCop_Click() {
    readSuit(Suit::Cups);
}

void Frmoracle::ARButtonAcepOr_Click() {
    readSuit(Suit::Coins);
}

void Frmoracle::ARButtonResult_Click() {
    LeerTirada();
    sumdate(fechaLectura);
    sumapalos();
}

// The global entry is written for every global card drawn, whatever the swords question box
// holds at that moment: the card does not depend on it.
void Frmoracle::sumapalos() {
    shell::ShellState& s = shell::shellState();
    sumaTotal = sumaEspadas + sumaBastos + sumaCopas + sumaOros + sumaFecha;
    if (sumaEspadas + sumaBastos + sumaCopas + sumaOros == 0) {
        return;
    }
    // sumaTotal is replaced by the card number it reduces to; imgfinal_Click sums the members
    // again instead of reading it.
    const runtime::Integer card = reduceOracleCard(sumaTotal, kMajorCards);
    sumaTotal = card;
    s.numCarta = card;
    rutaCartas = runtime::programPath(dataFolder(deckFolder(s.tipoCarta)));
    // Set before the picture is painted; only now can a click on the global card show its text.
    globalHecha = true;
    if (s.tiradaReal) {
        orientacion = drawOrientation();
    }
    const bool reversed = s.tiradaReal && orientacion == kReversed;
    paintCard(ui->imgfinal, cardPicturePath(card, s.tipoCarta), reversed);
    shell::tituloCarta();
    // Card numbers count from 1, while the titles list counts from 0.
    ui->imgfinal->setToolTip(s.TitulosCartas[card - 1]);
    if (MnuRegResult->isChecked()) {
        appendEntry(kOracleLog,
                    oracleGlobalEntry(runtime::generalDateText(runtime::Now()), readingDateText(),
                                      card, s.tiradaReal, orientacion == kReversed));
    }
}

// The picture stretched over the box; a reversed card is turned in place. A picture that
// cannot be read leaves the box empty.
void Frmoracle::paintCard(QLabel* box, const QString& path, bool reversed) {
    const QImage picture(path);
    if (picture.isNull()) {
        box->setPixmap(QPixmap());
        return;
    }
    // The picture is stretched to the box's contents, ignoring its proportions. It is turned into
    // 32-bit ARGB before RotarImagen works on its pixels.
    QImage painted =
        picture.scaled(box->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    if (reversed) {
        shell::RotarImagen(painted, 1, 0, 0, painted.width(), painted.height());
    }
    box->setPixmap(QPixmap::fromImage(painted));
}

void Frmoracle::showBack(QLabel* box, const QString& file) {
    // Backs come from the minor folder directly, without the root-folder rule of dataFolder.
    paintCard(box, runtime::programPath(kMinorFolder + file), false);
}

// Clears every sum, card and question, and unlocks the date. The reading date and the calendar's
// last pick are kept.
void Frmoracle::ARButtonReset_Click() {
    lecturaIniciada = false;
    ui->TxtEdit->hide();
    sumaEspadas = sumaBastos = sumaCopas = sumaOros = 0;
    cartaEspadas = cartaBastos = cartaCopas = cartaOros = 0;
    sumaFecha = 0;
    sumaLetras = 0;
    globalHecha = false;
    for (QLineEdit* question : {ui->TxtEsp, ui->TxtBas, ui->TxtCop, ui->TxtOr}) {
        question->clear();
    }
    rutaCartas = runtime::programPath(kMinorFolder);
    for (QLabel* box : {ui->imgesp, ui->imgbas, ui->imgcop, ui->imgor}) {
        showBack(box, kSuitBack);
    }
    showBack(ui->imgfinal, kGlobalBack);
    ui->TxtEsp->setFocus();
}

void Frmoracle::showReadingDate(runtime::DateValue fecha) {
    ui->XPButton1->setText(kDateCaption + QLatin1Char('\n') +
                           runtime::formatDate(fecha, kDateFormat));
}

QString Frmoracle::readingDateText() const {
    return runtime::formatDate(fechaLectura, kDateFormat);
}

void Frmoracle::XPButton1_Click() {
    // Once a suit has been read, the date that went into its sum must not change, so the picker
    // does not open.
    if (lecturaIniciada) {
        runtime::MsgBox(kDateLocked, runtime::vbExclamation, QStringLiteral("Warning"));
        return;
    }
    ui->MonthView1->show();
    // The view opens on today until a day has been picked, and after that on the last picked day.
    if (!calendarioUsado) {
        setDateOf(ui->MonthView1, runtime::Today());
    }
    // As a pop-up, it takes the keys while it is open.
    ui->MonthView1->setFocus(Qt::PopupFocusReason);
}

void Frmoracle::MonthView1_DateClick(QDate picked) {
    // A view opened before the first Read may still be open: the reading's date stays.
    if (lecturaIniciada) {
        // The view is set back to the locked reading date before it closes, so it does not keep
        // the clicked day.
        setDateOf(ui->MonthView1, fechaLectura);
        closeMonthView();
        runtime::MsgBox(kDateLocked, runtime::vbExclamation, QStringLiteral("Warning"));
        return;
    }
    fechaLectura = runtime::fromQDate(picked);
    setDateOf(ui->MonthView1, fechaLectura);
    calendarioUsado = true;
    showReadingDate(fechaLectura);
    // The date sum goes into the global card, so a global card drawn before is no longer valid.
    globalHecha = false;
    closeMonthView();
}

// The keys go back to the date button that opened the view.
void Frmoracle::closeMonthView() {
    // The focus is checked before hiding, because hiding moves the focus away from the view.
    const bool hadTheKeys = ui->MonthView1->isAncestorOf(QApplication::focusWidget());
    ui->MonthView1->hide();
    if (hadTheKeys) {
        ui->XPButton1->setFocus(Qt::PopupFocusReason);
    }
}

void Frmoracle::TxtEsp_Change() {
    // Each edit of the swords question repaints the window.
    update();
}

void Frmoracle::showSuitText(Suit suit) {
    const SuitControls c = controlsOf(suit);
    // Card 0 means this suit has not been read since the last reset, so no text is shown.
    if (*c.card == 0) {
        return;
    }
    ui->TxtEdit->show();
    // The stored card is reduced once more, and the text path is built from the result.
    const runtime::Integer card = reduceOracleCard(*c.card, kMinorCards);
    shell::shellState().numCarta = card;
    rutaCartas = runtime::programPath(dataFolder(QStringLiteral("\\mtextos\\")));
    ui->TxtEdit->setPlainText(readCardText(minorCardTextPath(suit, card)));
}

void Frmoracle::imgesp_Click() {
    showSuitText(Suit::Swords);
}

void Frmoracle::imgbas_Click() {
    showSuitText(Suit::Wands);
}

void Frmoracle::imgcop_Click() {
    showSuitText(Suit::Cups);
}

void Frmoracle::imgor_Click() {
    showSuitText(Suit::Coins);
}

void Frmoracle::imgfinal_Click() {
    // The total is rebuilt from the members. globalHecha ensures that no suit or date changed
    // since sumapalos drew the card, so the same total gives the same card.
    const runtime::Long total = sumaEspadas + sumaBastos + sumaCopas + sumaOros + sumaFecha;
    if (total == 0 || !globalHecha) {
        return;
    }
    ui->TxtEdit->show();
    const runtime::Integer card = reduceOracleCard(total, kMajorCards);
    shell::shellState().numCarta = card;
    rutaCartas = runtime::programPath(dataFolder(QStringLiteral("\\textos\\")));
    ui->TxtEdit->setPlainText(readCardText(majorCardTextPath(card)));
}

void Frmoracle::showSoundSwitch(bool on) {
    QLabel* shown = on ? ui->ImageSoundMidOn : ui->ImageSoundMidOff;
    QLabel* hidden = on ? ui->ImageSoundMidOff : ui->ImageSoundMidOn;
    // The focus is checked on the picture about to hide, before it is hidden.
    const bool hadTheKeys = hidden->hasFocus();
    shown->show();
    hidden->hide();
    // The switch keeps the keys when it turns: the other picture stands in the same place.
    if (hadTheKeys) {
        shown->setFocus(Qt::OtherFocusReason);
    }
}

MusicPause Frmoracle::musicPause() {
    // The pause hands control to DoEvents for this window, so events run while tocarMidi waits.
    return [this] { return forms::DoEvents(this); };
}

bool Frmoracle::startMusicAtLoad() {
    TimerMidi->stop();
    const QString soundAmbient =
        shell::LeerValorIni(shell::kSeccionOpciones, kSoundAmbientKey, shell::settingsFile());
    // With the music off, the "off" picture is shown and the load goes on; only a failed start
    // stops it.
    if (!musicIsOn(soundAmbient)) {
        showSoundSwitch(false);
        return true;
    }
    // tuneStarted is kept in a member, from which the TimerMidi handler restarts the tune.
    tuneStarted = tuneToPlay(
        shell::LeerValorIni(shell::kSeccionOpciones, kSongAmbientKey, shell::settingsFile()));
    if (!tocarMidi(tuneStarted, *TimerMidi, musicPause())) {
        return false;
    }
    showSoundSwitch(true);
    return true;
}

void Frmoracle::ImageSoundMidOn_Click() {
    pararMidi(*TimerMidi);
    showSoundSwitch(false);
    // The off state is stored, so the next load keeps the music off.
    shell::EscribirIni(shell::kSeccionOpciones, kSoundAmbientKey, kMusicOff, shell::settingsFile());
}

void Frmoracle::ImageSoundMidOff_Click() {
    tuneStarted = tuneToPlay(
        shell::LeerValorIni(shell::kSeccionOpciones, kSongAmbientKey, shell::settingsFile()));
    // When the tune cannot start, the switch and the stored setting both stay at "off".
    if (!tocarMidi(tuneStarted, *TimerMidi, musicPause())) {
        return;
    }
    showSoundSwitch(true);
    shell::EscribirIni(shell::kSeccionOpciones, kSoundAmbientKey, kMusicOn, shell::settingsFile());
}

void Frmoracle::TimerMidi_Timer() {
    restartTuneAtEnd();
}

void Frmoracle::MnuEliSound_Click() {
    const forms::LoadGuard guard(this);
    const QString chosen = chooseMidiFile(this);
    // The dialog runs events, so the window may have been unloaded while it was open; cancelling
    // also ends here.
    if (!guard || chosen.isEmpty()) {
        return;
    }
    // A faulty path is told in a box, and the stored tune is kept.
    if (const auto fault = midiPathFault(chosen)) {
        runtime::MsgBox(*fault, runtime::vbExclamation, QStringLiteral("Error"));
        return;
    }
    // The new file is stored for later starts; the tune that is playing now is not changed.
    readingsState().archivoMidi = chosen;
    shell::EscribirIni(shell::kSeccionOpciones, kSongAmbientKey, chosen, shell::settingsFile());
}

void Frmoracle::MnuShowResults_Click() {
    showResults(kOracleLog);
}

void Frmoracle::MnuRegResult_Click() {
    // The new state is the opposite of the current mark; the lambda in connectControls has already
    // undone the action's own toggle.
    const bool on = !MnuRegResult->isChecked();
    MnuRegResult->setChecked(on);
    writeSaveResults(kOracleLog, on);
}

void Frmoracle::MnuDelResults_Click() {
    deleteResults(kOracleLog, *this);
}

void Frmoracle::Mnucont_Click() {
    openHelpFile();
}

} // namespace readings
