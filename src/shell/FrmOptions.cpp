/*
 * Lets the user change the program's options, which are kept in one section of the settings file
 * and in the shared shell state. Each control's change signal runs a handler that writes the value
 * through a Guardar writer and, for most controls, mirrors it in shellState(). LeerIni runs at
 * load, after the handlers are connected, so setting the controls from the file runs those
 * handlers and writes back the values just read; a control already showing its value runs nothing.
 * The start-with-desktop box is the exception: it shows whether an autostart entry really starts
 * the program, not the stored text. Accept clears the shared closed-tooltip flag and unloads the
 * window.
 */
#include "shell/FrmOptions.h"

#include "forms/LoadGuard.h"
#include "forms/Look.h"
#include "platform/Autostart.h"
#include "platform/IniFile.h"
#include "runtime/MessageBox.h"
#include "runtime/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/ShellState.h"
#include "shell/TaskBarPosition.h"
#include "ui_FrmOptions.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <array>

namespace shell {
namespace {

// Working alert codes of the alert list, in list order.
constexpr std::array<const char*, 9> kAlertCodes = {"zero", "solo", "bas1", "bas2", "bas3",
                                                    "med1", "med2", "med3", "maxi"};
// The posicionBarra value that OptionPersonal_Click takes as a bottom taskbar; any other position
// refuses the personal style.
constexpr long kTaskbarBottom = 3;

const QString kPersonalRefused =
    QStringLiteral("Personal tooltip only is supported with the taskbar at the bottom.");

// A missing key reads as an empty string, which sends each choice in LeerIni to its default
// branch: objective reading, northern hemisphere, the marsellaone deck and minimizing to the tray.
QString readKey(const QString& key) {
    return platform::GetPrivateProfileString(kSeccionOpciones, key, QString(), settingsFile());
}

// Picks one of two stored words by check state, so each check box is stored as text rather than as
// a bool.
QString checkedText(bool checked, const char* on, const char* off) {
    return QString::fromLatin1(checked ? on : off);
}

} // namespace

FrmOptions::FrmOptions()
    : forms::Form(QString::fromLatin1(kName)), ui(std::make_unique<Ui::FrmOptions>()) {
    ui->setupUi(this);
    styleControls();
    // Nothing is chosen before the settings are read, so reading them runs the handlers.
    ui->Combolist->setCurrentIndex(-1);
    ui->ComboBio->setCurrentIndex(-1);
    // Connected after both indexes are cleared, so clearing them runs no handler and writes
    // nothing.
    connectHandlers();
}

FrmOptions::~FrmOptions() = default;

// Every button except Accept, which includes the check boxes and radio buttons, gets the choice
// style; Accept alone gets the command style.
void FrmOptions::styleControls() {
    QList<QWidget*> choices;
    for (QAbstractButton* choice : findChildren<QAbstractButton*>()) {
        if (choice != ui->ARButtonAcep) {
            choices.append(choice);
        }
    }
    forms::applyLook(this,
                     {{forms::Style::Ground, {this}},
                      {forms::Style::Text, forms::labelsOf(this)},
                      {forms::Style::Choice, choices},
                      {forms::Style::Group,
                       {ui->Frame1, ui->Frame2, ui->Frame3, ui->Frame4, ui->Frame5, ui->Frame6}},
                      {forms::Style::Field, {ui->Combolist, ui->ComboBio}},
                      {forms::Style::Command, {ui->ARButtonAcep}}});
}

void FrmOptions::connectHandlers() {
    connect(ui->Combolist, &QComboBox::currentIndexChanged, this, &FrmOptions::Combolist_Click);
    connect(ui->ComboBio, &QComboBox::currentIndexChanged, this, &FrmOptions::ComboBio_Click);
    connect(ui->CheckWin, &QCheckBox::toggled, this, &FrmOptions::CheckWin_Click);
    connect(ui->CheckMini, &QCheckBox::toggled, this, &FrmOptions::CheckMini_Click);
    connect(ui->OptReal, &QRadioButton::toggled, this, &FrmOptions::OptReal_Click);
    connect(ui->OptObj, &QRadioButton::toggled, this, &FrmOptions::OptObj_Click);
    connect(ui->CheckTooltips, &QCheckBox::toggled, this, &FrmOptions::CheckTooltips_Click);
    connect(ui->OptionPersonal, &QRadioButton::toggled, this, &FrmOptions::OptionPersonal_Click);
    connect(ui->OptionXP, &QRadioButton::toggled, this, &FrmOptions::OptionXP_Click);
    connect(ui->CheckNoSound, &QCheckBox::toggled, this, &FrmOptions::CheckNoSound_Click);
    connect(ui->OptionNorte, &QRadioButton::toggled, this, &FrmOptions::OptionNorte_Click);
    connect(ui->OptionSur, &QRadioButton::toggled, this, &FrmOptions::OptionSur_Click);
    connect(ui->OptionBeauty, &QRadioButton::toggled, this, &FrmOptions::OptionBeauty_Click);
    connect(ui->OptionClassic, &QRadioButton::toggled, this, &FrmOptions::OptionClassic_Click);
    connect(ui->OptionFree, &QRadioButton::toggled, this, &FrmOptions::OptionFree_Click);
    connect(ui->CheckCardDayMute, &QCheckBox::toggled, this, &FrmOptions::CheckCardDayMute_Click);
    connect(ui->CheckBgSound, &QCheckBox::toggled, this, &FrmOptions::CheckBgSound_Click);
    connect(ui->OptionSystray, &QRadioButton::toggled, this, &FrmOptions::OptionSystray_Click);
    connect(ui->OptionToolbar, &QRadioButton::toggled, this, &FrmOptions::OptionToolbar_Click);
    connect(ui->ARButtonAcep, &QPushButton::clicked, this, &FrmOptions::ARButtonAcep_Click);
}

// Settings are read when the window loads, not when it is built, so the controls show the file as
// it is at load.
void FrmOptions::Form_Load() {
    LeerIni();
}

// Escape closes the window as its close box does.
void FrmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    forms::Form::keyPressEvent(event);
}

// Any setChecked or setCurrentIndex here that changes a control runs that control's handler, which
// stores the same value again and updates shell state.
void FrmOptions::LeerIni() {
    (readKey(QStringLiteral("Tirada")) == QStringLiteral("real") ? ui->OptReal : ui->OptObj)
        ->setChecked(true);
    // If this changes the box, CheckWin_Click runs and writes or erases the autostart entry to
    // match the file.
    ui->CheckWin->setChecked(readKey(QStringLiteral("Iniciar con Windows")) ==
                             QStringLiteral("True"));
    // Unchanged, the box ran no handler: it still shows what starts with the desktop.
    showIniWin();
    ui->CheckMini->setChecked(readKey(QStringLiteral("Iniciar Minimizado")) ==
                              QStringLiteral("True"));

    // A text that is not one of the items only shows the first (or last) item's text.
    const int module = ui->Combolist->findText(readKey(QStringLiteral("Módulo Inicial")));
    ui->Combolist->setPlaceholderText(ui->Combolist->itemText(0));
    // findText gives -1 for an unknown or missing text, and Combolist_Click ignores -1, so no
    // module is written then.
    ui->Combolist->setCurrentIndex(module);
    const QString level = readKey(QStringLiteral("Nivel Alertas"));
    int levelIndex = -1;
    // There is no break, so with duplicate texts the last match wins. No match leaves -1, for
    // which ComboBio_Click writes nothing and leaves nivelAlertas unchanged.
    for (int i = 0; i < ui->ComboBio->count(); ++i) {
        // The reader drops the trailing blank of "None ".
        if (ui->ComboBio->itemText(i).trimmed() == level) {
            levelIndex = i;
        }
    }
    ui->ComboBio->setPlaceholderText(ui->ComboBio->itemText(ui->ComboBio->count() - 1));
    ui->ComboBio->setCurrentIndex(levelIndex);

    ui->CheckTooltips->setChecked(readKey(QStringLiteral("Desactivar Tooltips")) ==
                                  QStringLiteral("ToolTips off"));
    const QString style = readKey(QStringLiteral("Estilo Tooltips"));
    if (style == QStringLiteral("personal")) {
        // Refused away from a bottom taskbar with a box, which lets events run.
        const forms::LoadGuard guard(this);
        ui->OptionPersonal->setChecked(true);
        // If the window unloaded while the refusal box was open, the rest of the file is not read.
        if (!guard) {
            return;
        }
        // Runs after the radio's handler, so the silent box ends disabled whatever that handler
        // left.
        ui->CheckNoSound->setEnabled(false);
    } else {
        ui->OptionXP->setChecked(true);
        // Runs after OptionXP_Click, so the box stays enabled only when the file says windows xp;
        // a missing or unknown style leaves it disabled even though XP is checked.
        ui->CheckNoSound->setEnabled(style == QStringLiteral("windows xp"));
    }
    (readKey(QStringLiteral("Hemisferio")) == QStringLiteral("Sur") ? ui->OptionSur
                                                                    : ui->OptionNorte)
        ->setChecked(true);
    // A missing or unknown deck name chooses marsellaone through OptionBeauty.
    const QString deck = readKey(QStringLiteral("tipocartas"));
    (deck == QStringLiteral("marsellaclass") ? ui->OptionClassic
     : deck == QStringLiteral("oldones")     ? ui->OptionFree
                                             : ui->OptionBeauty)
        ->setChecked(true);
    ui->CheckNoSound->setChecked(readKey(QStringLiteral("Modo Silencioso")) ==
                                 QStringLiteral("mudo"));
    // The box is checked when sound is on, so its check is the reverse of the stored mute value.
    const bool muted = readKey(QStringLiteral("Mute cod")) == QStringLiteral("muted");
    ui->CheckCardDayMute->setChecked(!muted);
    // Set directly because a box already in the read state runs no handler.
    shellState().muteCod = muted ? QStringLiteral("muted") : QStringLiteral("nomuted");
    ui->CheckBgSound->setChecked(readKey(QStringLiteral("Background Sound")) ==
                                 QStringLiteral("SiBgSound"));
    (readKey(QStringLiteral("Minimizar")) == QStringLiteral("toolbar") ? ui->OptionToolbar
                                                                       : ui->OptionSystray)
        ->setChecked(true);
}

// Each writer passes its value to writeOption under one fixed key and returns that call's result.
// No handler here uses the result; CheckWin_Click instead notices a failed write by reading the
// key back.
#define VELARCANA_OPTION_WRITER(name, key)                                                         \
    bool FrmOptions::name(const QString& value) {                                                  \
        return writeOption(QStringLiteral(key), value);                                            \
    }

VELARCANA_OPTION_WRITER(GuardarIni, "Tirada")
VELARCANA_OPTION_WRITER(GuardarCombolist, "Módulo Inicial")
VELARCANA_OPTION_WRITER(GuardarCombobio, "Nivel Alertas")
VELARCANA_OPTION_WRITER(GuardarIniWin, "Iniciar con Windows")
VELARCANA_OPTION_WRITER(GuardarIniMini, "Iniciar Minimizado")
VELARCANA_OPTION_WRITER(GuardarTooltips, "Desactivar Tooltips")
VELARCANA_OPTION_WRITER(GuardarEstiloTooltips, "Estilo Tooltips")
VELARCANA_OPTION_WRITER(GuardarNoSoundtips, "Modo Silencioso")
VELARCANA_OPTION_WRITER(GuardarMutecod, "Mute cod")
VELARCANA_OPTION_WRITER(GuardarBgSound, "Background Sound")
VELARCANA_OPTION_WRITER(GuardarHemisferio, "Hemisferio")
VELARCANA_OPTION_WRITER(GuardarTipocarta, "tipocartas")
VELARCANA_OPTION_WRITER(GuardarMinimizar, "Minimizar")

#undef VELARCANA_OPTION_WRITER

bool FrmOptions::WriteIniWin() {
    // The entry is named kRunValueName and points to the program's path in the program folder.
    return platform::writeAutostart(kRunValueName, runtime::programPath(kProgramName));
}

bool FrmOptions::EraseIniWin() {
    return platform::eraseAutostart(kRunValueName);
}

// -1 comes from the initial clear or from an unknown stored text, and nothing is written for it.
void FrmOptions::Combolist_Click() {
    if (ui->Combolist->currentIndex() >= 0) {
        GuardarCombolist(ui->Combolist->currentText());
    }
}

void FrmOptions::ComboBio_Click() {
    const int index = ui->ComboBio->currentIndex();
    if (index >= 0) {
        GuardarCombobio(ui->ComboBio->currentText());
        // The alert code is taken by position, so the list's items must follow the order of
        // kAlertCodes; at() checks the index against the nine codes.
        shellState().nivelAlertas = QString::fromLatin1(kAlertCodes.at(index));
    }
}

// The entry follows the stored setting, even where the setting itself cannot be written, and a
// setting whose entry could not follow is put back to say whether an entry is there. The box
// shows whether an entry really starts the program. Like every failed write of this window, it
// is silent.
void FrmOptions::CheckWin_Click() {
    GuardarIniWin(checkedText(ui->CheckWin->isChecked(), "True", "False"));
    // The file is read back instead of the box, so a failed write acts on the old value. For
    // example: the box is checked, the write fails and the file still says False, so the entry is
    // erased. If that erase fails too, the setting is rewritten from whether an entry starts the
    // program.
    const bool stored = readKey(QStringLiteral("Iniciar con Windows")) == QStringLiteral("True");
    if (!(stored ? WriteIniWin() : EraseIniWin())) {
        GuardarIniWin(checkedText(startsWithTheDesktop(), "True", "False"));
    }
    showIniWin();
}

// Asks the autostart store whether the entry named kRunValueName starts this program's path.
bool FrmOptions::startsWithTheDesktop() {
    return platform::autostartStarts(kRunValueName, runtime::programPath(kProgramName));
}

void FrmOptions::showIniWin() {
    // Blocks toggled, so setting the box does not run CheckWin_Click again and repeat the writes.
    const QSignalBlocker quiet(ui->CheckWin);
    ui->CheckWin->setChecked(startsWithTheDesktop());
}

void FrmOptions::CheckMini_Click() {
    GuardarIniMini(checkedText(ui->CheckMini->isChecked(), "True", "False"));
}

void FrmOptions::OptReal_Click() {
    // toggled fires for both radios of a pair, the one turning off and the one turning on; only
    // the one turning on writes and updates shell state.
    if (ui->OptReal->isChecked()) {
        GuardarIni(QStringLiteral("real"));
        shellState().tiradaReal = true;
    }
}

void FrmOptions::OptObj_Click() {
    if (ui->OptObj->isChecked()) {
        GuardarIni(QStringLiteral("objetiva"));
        shellState().tiradaReal = false;
    }
}

// Turning tooltips off disables both style choices and the silent box. Turning them back on
// enables all three, whichever style is chosen.
void FrmOptions::CheckTooltips_Click() {
    const bool off = ui->CheckTooltips->isChecked();
    const QString value = checkedText(off, "ToolTips off", "ToolTips on");
    GuardarTooltips(value);
    shellState().desactivarTooltips = value;
    ui->OptionXP->setEnabled(!off);
    ui->OptionPersonal->setEnabled(!off);
    ui->CheckNoSound->setEnabled(!off);
}

void FrmOptions::OptionPersonal_Click() {
    if (!ui->OptionPersonal->isChecked()) {
        return;
    }
    ShellState& s = shellState();
    // Refreshes the taskbar position in shell state before posicionBarra is compared.
    GetTaskBarPosition();
    if (s.posicionBarra == kTaskbarBottom) {
        s.barraAbajo = true;
        GuardarEstiloTooltips(QStringLiteral("personal"));
        s.estiloTooltips = QStringLiteral("personal");
        // Silent mode applies to balloons only.
        ui->CheckNoSound->setEnabled(false);
        return;
    }
    s.barraAbajo = false;
    // The box lets events run, so OptionXP is checked only if the window is still loaded; that
    // runs OptionXP_Click, which stores windows xp. The refused personal style is never written.
    const forms::LoadGuard guard(this);
    runtime::MsgBox(kPersonalRefused, runtime::vbExclamation, QStringLiteral("Info Tooltip"));
    if (guard) {
        ui->OptionXP->setChecked(true);
    }
}

void FrmOptions::OptionXP_Click() {
    if (ui->OptionXP->isChecked()) {
        GuardarEstiloTooltips(QStringLiteral("windows xp"));
        shellState().estiloTooltips = QStringLiteral("windows xp");
        ui->CheckNoSound->setEnabled(true);
    }
}

void FrmOptions::CheckNoSound_Click() {
    const QString value = checkedText(ui->CheckNoSound->isChecked(), "mudo", "nomudo");
    GuardarNoSoundtips(value);
    shellState().modoSilencioso = value;
}

void FrmOptions::OptionNorte_Click() {
    if (ui->OptionNorte->isChecked()) {
        GuardarHemisferio(QStringLiteral("Norte"));
        shellState().hemisferioSel = QStringLiteral("Norte");
    }
}

void FrmOptions::OptionSur_Click() {
    if (ui->OptionSur->isChecked()) {
        GuardarHemisferio(QStringLiteral("Sur"));
        shellState().hemisferioSel = QStringLiteral("Sur");
    }
}

void FrmOptions::OptionBeauty_Click() {
    if (ui->OptionBeauty->isChecked()) {
        GuardarTipocarta(QStringLiteral("marsellaone"));
        shellState().tipoCarta = QStringLiteral("marsellaone");
    }
}

void FrmOptions::OptionClassic_Click() {
    if (ui->OptionClassic->isChecked()) {
        GuardarTipocarta(QStringLiteral("marsellaclass"));
        shellState().tipoCarta = QStringLiteral("marsellaclass");
    }
}

void FrmOptions::OptionFree_Click() {
    if (ui->OptionFree->isChecked()) {
        GuardarTipocarta(QStringLiteral("oldones"));
        shellState().tipoCarta = QStringLiteral("oldones");
    }
}

void FrmOptions::CheckCardDayMute_Click() {
    // Checked stores nomuted and unchecked stores muted, which matches LeerIni checking the box
    // when the stored value is not muted.
    const QString value = checkedText(ui->CheckCardDayMute->isChecked(), "nomuted", "muted");
    GuardarMutecod(value);
    shellState().muteCod = value;
}

void FrmOptions::CheckBgSound_Click() {
    const QString value = checkedText(ui->CheckBgSound->isChecked(), "SiBgSound", "NoBgSound");
    GuardarBgSound(value);
    shellState().bgSound = value;
}

void FrmOptions::OptionSystray_Click() {
    if (ui->OptionSystray->isChecked()) {
        GuardarMinimizar(QStringLiteral("systray"));
        shellState().modoMinimizar = QStringLiteral("systray");
    }
}

void FrmOptions::OptionToolbar_Click() {
    if (ui->OptionToolbar->isChecked()) {
        GuardarMinimizar(QStringLiteral("toolbar"));
        shellState().modoMinimizar = QStringLiteral("toolbar");
    }
}

// The shared closed-tooltip flag is cleared before the window unloads.
void FrmOptions::ARButtonAcep_Click() {
    shellState().tooltipCerrado = false;
    Unload();
}

} // namespace shell
