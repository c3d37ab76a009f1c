// "opciones.ini" saved as "Unicode" (UTF-16 behind its byte order mark), as the user meets it in
// the Options window: the window shows what the file holds, a click changes that line alone, and
// the file stays UTF-16 and reads back when the program starts again.
#include "forms/Forms.h"
#include "platform/IniFile.h"
#include "shell/FrmOptions.h"
#include "shell/Settings.h"
#include "shell/ShellState.h"
#include "support/FakeScreen.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using forms::Forms;
using shell::FrmOptions;

namespace {

// One byte order the test runs under: the name for the test and its printout, the Qt encoding the
// file is written and read in, and the two-byte mark that goes before the text.
struct Unicode {
    const char* name;
    QStringConverter::Encoding encoding;
    const char* mark;
};

const Unicode kUnicodes[] = {
    {"LittleEndian", QStringConverter::Utf16LE, "\xFF\xFE"},
    {"BigEndian", QStringConverter::Utf16BE, "\xFE\xFF"},
};

// Googletest finds this printer by argument-dependent lookup, so a failing run names its byte
// order instead of dumping the struct.
void PrintTo(const Unicode& unicode, std::ostream* out) {
    *out << unicode.name;
}

template <class T> T* control(FrmOptions& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool checked(FrmOptions& w, const char* name) {
    return control<QAbstractButton>(w, name)->isChecked();
}

} // namespace

// Every test starts with a fresh shell state and with XDG_CONFIG_HOME pointed at its own temporary
// directory; TearDown puts back the value SetUp found.
class OptionsOnUnicodeSettings : public testing::TestWithParam<Unicode> {
protected:
    void SetUp() override {
        shell::resetShellState();
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override {
        // The windows are reset and their deferred deletes delivered first, so no window outlives
        // the test once the environment is put back.
        Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
    }

    // The bytes of a file saved in this byte order: the mark, then the text encoded in that order.
    // A whole-file comparison with this checks the mark, the encoding and every character at once.
    QByteArray stored(const QString& text) const {
        return GetParam().mark + QByteArray(QStringEncoder(GetParam().encoding)(text));
    }
    // The file's text as an editor reads it: whole UTF-16 behind the mark, or nothing.
    std::optional<QString> text() const {
        const QByteArray bytes = folder.read("opciones.ini");
        // A UTF-16 file has an even number of bytes, so a missing mark or an odd count means the
        // file is no longer in this encoding.
        if (!bytes.startsWith(GetParam().mark) || bytes.size() % 2 != 0) {
            return std::nullopt;
        }
        QStringDecoder decoder(GetParam().encoding);
        const QString decoded = decoder(bytes.mid(2));
        // Bytes that do not decode in this order set hasError, and the file then counts as
        // unreadable.
        return decoder.hasError() ? std::nullopt : std::optional<QString>(decoded);
    }
    FrmOptions& open() {
        FrmOptions& w = *Forms::instance().get<FrmOptions>();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    void click(FrmOptions& w, const char* name) {
        auto* button = control<QAbstractButton>(w, name);
        // A real press and release near the button's left edge at half its height, so the button
        // handles it as it would a user's click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeScreen screen{3};
    QTemporaryDir config;

private:
    QByteArray m_savedConfig;
};

TEST_P(OptionsOnUnicodeSettings, ShowsWhatItHoldsChangesTheLineClickedAndReadsBackAfterARestart) {
    const QString saved = QStringLiteral(
        "; guardado como Unicode\r\n[opciones]\r\nTirada=real\r\nM\u00F3dulo Inicial=Oracle\r\n"
        "tipocartas=oldones\r\nMinimizar=toolbar\r\n[Posici\u00F3n]\r\nVelarcanacod_Left=1200\r\n");
    // The file is in place before the window opens, so everything the window shows comes from the
    // file.
    folder.write("opciones.ini", stored(saved));
    FrmOptions& w = open();
    EXPECT_TRUE(checked(w, "OptReal"));
    EXPECT_EQ(control<QComboBox>(w, "Combolist")->currentText(), "Oracle");
    EXPECT_TRUE(checked(w, "OptionFree"));
    EXPECT_TRUE(checked(w, "OptionToolbar"));
    EXPECT_EQ(shell::shellState().modoMinimizar, "toolbar");

    // Opening writes the values back, the missing ones as new lines of the section.
    const std::optional<QString> opened = text();
    ASSERT_TRUE(opened) << "no longer UTF-16 once Options opened";
    const QStringList lines = opened->split(QStringLiteral("\r\n"));
    // Every saved line is still in the file; their order is not checked.
    for (const QString& line : saved.split(QStringLiteral("\r\n"))) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(opened->contains(u"\r\nEstilo Tooltips=windows xp\r\n"));
    // A single section header: the values that were missing joined the existing section instead of
    // starting a second one.
    EXPECT_EQ(opened->count(u"[opciones]"), 1);
    EXPECT_EQ(folder.read("opciones.ini"), stored(*opened));

    // Each line carries its CRLF on both sides, so a key that only ends with the same text cannot
    // match it.
    struct Click {
        const char* control;
        QString line;
        QString changed;
    };
    const Click clicks[] = {
        {"OptObj", "\r\nTirada=real\r\n", "\r\nTirada=objetiva\r\n"},
        {"OptionClassic", "\r\ntipocartas=oldones\r\n", "\r\ntipocartas=marsellaclass\r\n"},
        {"OptionSystray", "\r\nMinimizar=toolbar\r\n", "\r\nMinimizar=systray\r\n"},
    };
    QString expected = *opened;
    for (const Click& c : clicks) {
        click(w, c.control);
        // The line occurs exactly once, so the replace changes that line alone and the expected
        // file differs from the previous one only there.
        ASSERT_EQ(expected.count(c.line), 1) << c.control;
        expected.replace(c.line, c.changed);
        EXPECT_EQ(folder.read("opciones.ini"), stored(expected)) << c.control;
    }

    // Unloading, deleting the window and clearing the shell state stand for a restart: the next
    // window can learn the values only from the file.
    w.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::resetShellState();
    FrmOptions& again = open();
    EXPECT_TRUE(checked(again, "OptObj"));
    EXPECT_EQ(control<QComboBox>(again, "Combolist")->currentText(), "Oracle");
    EXPECT_TRUE(checked(again, "OptionClassic"));
    EXPECT_TRUE(checked(again, "OptionSystray"));
    EXPECT_EQ(folder.read("opciones.ini"), stored(expected))
        << "opening again writes back the values it read";
    // A section the window never touches, with a non-ASCII name, still reads back through the
    // profile reader from the UTF-16 file.
    EXPECT_EQ(platform::GetPrivateProfileString("Posición", "Velarcanacod_Left", "",
                                                shell::settingsFile()),
              "1200");
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, OptionsOnUnicodeSettings, testing::ValuesIn(kUnicodes),
                         [](const testing::TestParamInfo<Unicode>& row) {
                             return std::string(row.param.name);
                         });
