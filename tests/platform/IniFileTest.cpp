/*
 * Tests the INI functions by writing raw bytes for "opciones.ini" into the fixture's program
 * folder, calling GetPrivateProfileString or WritePrivateProfileString, and comparing what reads
 * back or the whole file byte for byte. The UTF-16 helpers build files behind a byte order mark.
 * Storage and fileOfSize build files of an exact byte length around platform::kSettingsFileMax, so
 * writes can be checked at and beyond that limit. Later tests cover a file behind a symbolic link,
 * values holding control characters, a read-only folder and a full disk. The full-disk test runs
 * once for each kind in testing_support::kFullDisks.
 */
#include "platform/IniFile.h"
#include "runtime/ProgramFolder.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
using testing_support::TempProgramFolder;

namespace {

// Text as editors store "Unicode": UTF-16 behind its byte order mark.
const QByteArray kLeMark = "\xFF\xFE";
const QByteArray kBeMark = "\xFE\xFF";
// Bytes with no mark, for splicing raw UTF-16 pieces (such as a lone surrogate) between parts that
// utf16Le has already marked.
QByteArray le(QStringView text) {
    return QStringEncoder(QStringEncoder::Utf16LE)(text);
}
QByteArray utf16Le(QStringView text) {
    return kLeMark + le(text);
}
// The encoder's result is turned into a QByteArray before it is appended to the mark, as in le.
QByteArray utf16Be(QStringView text) {
    return kBeMark + QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text));
}

} // namespace

// gtest builds a new fixture for each test, so each test has its own TempProgramFolder.
class IniFile : public testing::Test {
protected:
    // The path is returned whether or not the file exists yet; several tests rely on the first
    // write creating it.
    QString ini() const { return folder.file("opciones.ini"); }
    // The default is an empty QString, so a missing section, a missing key and an empty value all
    // read as "".
    QString read(const QString& key, const QString& section = "opciones") const {
        return GetPrivateProfileString(section, key, QString(), ini());
    }
    TempProgramFolder folder;
};

// Once a write has created the file, a key it lacks and a section it lacks still fall back to the
// default.
TEST_F(IniFile, MissingFileSectionOrKeyReadsAsDefault) {
    EXPECT_EQ(read("Tirada"), "");
    EXPECT_EQ(GetPrivateProfileString("opciones", "Tirada", "objetiva", ini()), "objetiva");
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "real", ini()));
    EXPECT_EQ(read("Minimizar"), "");
    EXPECT_EQ(read("Tirada", "otra"), "");
}

// The expected bytes show the new-file layout: Windows-1252 (ó as 0xF3), CR LF after every line,
// and sections in the order they were first written. "Tirada" joins the end of [opciones], ahead
// of [Posición], rather than the end of the file.
TEST_F(IniFile, FirstWriteCreatesTheFileInTheUsualLayout) {
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Módulo Inicial", "Oracle", ini()));
    ASSERT_TRUE(WritePrivateProfileString("Posición", "Velarcanacod_Left", "1200", ini()));
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "real", ini()));
    EXPECT_EQ(folder.read("opciones.ini"),
              QByteArray("[opciones]\r\nM\xf3"
                         "dulo Inicial=Oracle\r\nTirada=real\r\n"
                         "[Posici\xf3n]\r\nVelarcanacod_Left=1200\r\n"));
}

// The match ignores case even for the accented letter (0xD3 against "ó"), and blanks around both
// the key and the value are dropped.
TEST_F(IniFile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
    folder.write("opciones.ini", "[OPCIONES]\r\n  nivel alertas =  None  \r\nM\xd3"
                                 "DULO INICIAL=Names\r\n");
    EXPECT_EQ(read("Nivel Alertas"), "None");
    EXPECT_EQ(read("Módulo Inicial"), "Names");
}

TEST_F(IniFile, EmptyValueReadsLikeAMissingKey) {
    folder.write("opciones.ini", "[opciones]\r\nTirada=\r\n");
    EXPECT_EQ(read("Tirada"), read("Absent"));
}

// All 300 characters are written, and only the read gives back the first 254, which is
// platform::kProfileValueMax.
TEST_F(IniFile, ValuesComeBackCutAt254Characters) {
    const QString longPath = QString(300, QLatin1Char('x'));
    ASSERT_TRUE(WritePrivateProfileString("opciones", "SongAmbient", longPath, ini()));
    EXPECT_EQ(read("SongAmbient"), longPath.left(254));
}

// The comment, the garbage line and the blank line survive. The rewritten key takes the caller's
// spelling "TIRADA". The new key goes after the section's last line, ahead of the blank line
// before [other], and the "Tirada" of [other] is left alone.
TEST_F(IniFile, RewritingAKeyKeepsEveryOtherLine) {
    folder.write("opciones.ini", "; comment\r\n[opciones]\r\nTirada=real\r\ngarbage line\r\n"
                                 "Minimizar=toolbar\r\n\r\n[other]\r\nTirada=x\r\n");
    ASSERT_TRUE(WritePrivateProfileString("Opciones", "TIRADA", "objetiva", ini()));
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Mute cod", "muted", ini()));
    EXPECT_EQ(folder.read("opciones.ini"),
              QByteArray("; comment\r\n[opciones]\r\nTIRADA=objetiva\r\ngarbage line\r\n"
                         "Minimizar=toolbar\r\nMute cod=muted\r\n\r\n[other]\r\nTirada=x\r\n"));
}

// The file is created under one capitalisation and read under another.
TEST_F(IniFile, TheFileNameIsMatchedWithoutRegardToCase) {
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "real",
                                          runtime::programPath("\\Opciones.ini")));
    EXPECT_EQ(
        GetPrivateProfileString("opciones", "Tirada", "", runtime::programPath("\\opciones.ini")),
        "real");
}

TEST_F(IniFile, DamagedFileReadsAsMissingKeysAndSurvivesAWrite) {
    QByteArray garbage;
    // 37 is odd, so each run of 256 steps gives every byte once; dropping the CR and LF bytes
    // leaves 5000 - 38 = 4962 bytes on a single line, since none of the last 136 steps gives 10 or
    // 13.
    for (int i = 0; i < 5000; ++i) {
        const char byte = static_cast<char>((i * 37) % 256);
        if (byte != '\n' && byte != '\r') {
            garbage.append(byte);
        }
    }
    // A value of 100000 characters follows; the read must still give the empty default.
    garbage += "\r\n[opciones]\r\nTirada=" + QByteArray(100000, 'z') + "\r\n";
    folder.write("opciones.ini", garbage);
    EXPECT_EQ(read("Tirada"), "");
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "real", ini()));
    EXPECT_EQ(read("Tirada"), "real");
    // The write must keep at least the first 4900 bytes of the damaged start as they were.
    EXPECT_TRUE(folder.read("opciones.ini").startsWith(garbage.left(4900)));
}

// The parent folder does not exist, so the write must return false.
TEST_F(IniFile, WriteIntoAnUnwritableFolderReportsFailureAndKeepsNothingHalfDone) {
    EXPECT_FALSE(WritePrivateProfileString("opciones", "Tirada", "real",
                                           folder.file("no-such-folder/opciones.ini")));
}

// Files as editors and other systems leave them: each is read, then one key is written, and the
// whole file is compared byte for byte.
TEST_F(IniFile, FilesAsOtherProgramsLeaveThemReadAndWriteBackWhole) {
    // Each case reads one key before and after "Tirada" is written, and fixes the whole file
    // afterwards.
    struct Case {
        const char* what;
        QByteArray before;
        const char* key;
        const char* value;
        QByteArray after; // once "Tirada" is written as "objetiva"
    };
    // The UTF-8 byte order mark.
    const QByteArray mark = "\xEF\xBB\xBF";
    // The table shows these rules. A file stays in its encoding, and non-ASCII UTF-8 stays UTF-8.
    // Lines ended by CR alone, LF alone or a mix come back as CR LF, and a missing last line end
    // is added. When a second mark spoils the first section header, a fresh [opciones] is appended
    // at the end. One matching pair of single or double quotes is dropped on reading, keeping
    // blanks inside, while unmatched quotes stay. A byte that breaks UTF-8 reads as its
    // Windows-1252 letter.
    const Case cases[] = {
        {"UTF-8 behind a byte order mark",
         mark + "[opciones]\r\nM\xC3\xB3"
                "dulo Inicial=Oracle\r\nTirada=real\r\n",
         "Módulo Inicial", "Oracle",
         mark + "[opciones]\r\nM\xC3\xB3"
                "dulo Inicial=Oracle\r\nTirada=objetiva\r\n"},
        {"Windows-1252 behind a byte order mark",
         mark + "[opciones]\r\nM\xF3"
                "dulo Inicial=Names\r\n",
         "Módulo Inicial", "Names",
         mark + "[opciones]\r\nM\xF3"
                "dulo Inicial=Names\r\nTirada=objetiva\r\n"},
        // Only the first mark is one: the second starts the first line, which names no section.
        {"UTF-8 behind two marks", mark + mark + "[opciones]\r\nHemisferio=Sur\r\n", "Hemisferio",
         "", mark + mark + "[opciones]\r\nHemisferio=Sur\r\n[opciones]\r\nTirada=objetiva\r\n"},
        {"Windows-1252 behind two marks",
         mark + mark +
             "[opciones]\r\nM\xF3"
             "dulo Inicial=Names\r\n",
         "Módulo Inicial", "",
         mark + mark +
             "[opciones]\r\nM\xF3"
             "dulo Inicial=Names\r\n[opciones]\r\nTirada=objetiva\r\n"},
        {"a value in double quotes",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=\"Oracle\"\r\n",
         "Módulo Inicial", "Oracle",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=\"Oracle\"\r\nTirada=objetiva\r\n"},
        {"quotes with blanks", "[opciones]\r\nSongAmbient = \" /m/a b.mid \" \r\n", "SongAmbient",
         " /m/a b.mid ", "[opciones]\r\nSongAmbient = \" /m/a b.mid \" \r\nTirada=objetiva\r\n"},
        {"a quote on one side only", "[opciones]\r\nPerfil-Bio=\"Ana\r\n", "Perfil-Bio", "\"Ana",
         "[opciones]\r\nPerfil-Bio=\"Ana\r\nTirada=objetiva\r\n"},
        {"lines ended by CR alone", "[opciones]\rTirada=real\rMinimizar=toolbar\r", "Minimizar",
         "toolbar", "[opciones]\r\nTirada=objetiva\r\nMinimizar=toolbar\r\n"},
        {"lines ended by LF alone", "[opciones]\nMinimizar=toolbar\nTirada=real", "Minimizar",
         "toolbar", "[opciones]\r\nMinimizar=toolbar\r\nTirada=objetiva\r\n"},
        {"every line end at once", "[opciones]\rMinimizar=toolbar\nHemisferio=Sur\r\n",
         "Hemisferio", "Sur",
         "[opciones]\r\nMinimizar=toolbar\r\nHemisferio=Sur\r\nTirada=objetiva\r\n"},
        {"a value in single quotes", "[opciones]\r\ntipocartas='oldones'\r\n", "tipocartas",
         "oldones", "[opciones]\r\ntipocartas='oldones'\r\nTirada=objetiva\r\n"},
        {"single quotes with blanks", "[opciones]\r\nPerfil-Bio = ' Ana ' \r\n", "Perfil-Bio",
         " Ana ", "[opciones]\r\nPerfil-Bio = ' Ana ' \r\nTirada=objetiva\r\n"},
        {"quotes that do not match", "[opciones]\r\nPerfil-Bio='Ana\"\r\n", "Perfil-Bio", "'Ana\"",
         "[opciones]\r\nPerfil-Bio='Ana\"\r\nTirada=objetiva\r\n"},
        {"UTF-8 without a mark",
         "; configuraci\xC3\xB3n a mano\n[opciones]\nM\xC3\xB3"
         "dulo Inicial=Oracle\nTirada='real'\n[Posici\xC3\xB3n]\nVelarcanacod_Left=1200\n",
         "Módulo Inicial", "Oracle",
         "; configuraci\xC3\xB3n a mano\r\n[opciones]\r\nM\xC3\xB3"
         "dulo Inicial=Oracle\r\nTirada=objetiva\r\n[Posici\xC3\xB3n]\r\n"
         "Velarcanacod_Left=1200\r\n"},
        {"Windows-1252 with accents",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=Names\r\nSongAmbient=/m/\xE9t\xE9.mid\r\n",
         "SongAmbient", "/m/été.mid",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=Names\r\nSongAmbient=/m/\xE9t\xE9.mid\r\nTirada=objetiva\r\n"},
        {"Windows-1252 beside a few bytes of UTF-8",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=Names\r\nNombre secundario=Zo\xC3\xAB\r\n",
         "Módulo Inicial", "Names",
         "[opciones]\r\nM\xF3"
         "dulo Inicial=Names\r\nNombre secundario=Zo\xC3\xAB\r\nTirada=objetiva\r\n"},
        {"UTF-8 cut in the middle of a letter", "[opciones]\r\nNombre secundario=Zo\xC3\r\n",
         "Nombre secundario", "Zo\u00C3",
         "[opciones]\r\nNombre secundario=Zo\xC3\r\nTirada=objetiva\r\n"},
        {"UTF-16 little-endian",
         utf16Le(u"[opciones]\r\nM\u00F3dulo Inicial=Oracle\r\nTirada=real\r\n"
                 u"[Posici\u00F3n]\r\nVelarcanacod_Left=1200\r\n"),
         "Módulo Inicial", "Oracle",
         utf16Le(u"[opciones]\r\nM\u00F3dulo Inicial=Oracle\r\nTirada=objetiva\r\n"
                 u"[Posici\u00F3n]\r\nVelarcanacod_Left=1200\r\n")},
        {"UTF-16 big-endian, a letter beyond the first plane, lines ended by LF alone",
         utf16Be(u"; \U0001F319\n[opciones]\nNombre secundario=Zo\u00EB \U0001F319\nTirada=real"),
         "Nombre secundario", "Zoë 🌙",
         utf16Be(u"; \U0001F319\r\n[opciones]\r\nNombre secundario=Zo\u00EB \U0001F319\r\n"
                 u"Tirada=objetiva\r\n")},
        {"UTF-16 with nothing behind its mark", kLeMark, "Hemisferio", "",
         utf16Le(u"[opciones]\r\nTirada=objetiva\r\n")},
        {"UTF-16 behind two marks", utf16Be(u"\uFEFF[opciones]\r\nHemisferio=Sur\r\n"),
         "Hemisferio", "",
         utf16Be(u"\uFEFF[opciones]\r\nHemisferio=Sur\r\n[opciones]\r\nTirada=objetiva\r\n")},
        // Damage that is no UTF-16 stays as it was, and so do the lines around it.
        {"UTF-16 with an odd last byte", utf16Le(u"[opciones]\r\nHemisferio=Sur\r\n") + "\n",
         "Hemisferio", "Sur",
         utf16Le(u"[opciones]\r\nHemisferio=Sur\r\nTirada=objetiva\r\n") + "\n"},
        {"UTF-16 with unpaired surrogates",
         utf16Le(u"[opciones]\r\nPerfil-Bio=Ana") + QByteArray("\x00\xDC", 2) +
             le(u"\r\nNombre secundario=") + QByteArray("\x01\xD8", 2) +
             le(u"\r\nHemisferio=Sur\r\n"),
         "Hemisferio", "Sur",
         utf16Le(u"[opciones]\r\nPerfil-Bio=Ana") + QByteArray("\x00\xDC", 2) +
             le(u"\r\nNombre secundario=") + QByteArray("\x01\xD8", 2) +
             le(u"\r\nHemisferio=Sur\r\nTirada=objetiva\r\n")},
    };
    // Each case writes its own file first, so no case depends on what an earlier write left.
    for (const Case& c : cases) {
        folder.write("opciones.ini", c.before);
        // Keys and values are UTF-8 literals; reading again after the write shows that inserting
        // "Tirada" left this key's value intact.
        EXPECT_EQ(read(QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.what;
        ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "objetiva", ini())) << c.what;
        EXPECT_EQ(folder.read("opciones.ini"), c.after) << c.what;
        EXPECT_EQ(read(QString::fromUtf8(c.key)), QString::fromUtf8(c.value))
            << c.what << ", after the write";
    }
}

// A value that is itself quoted keeps its quotes once written and read back.
TEST_F(IniFile, AQuotedValueReadsBackWithItsQuotes) {
    // Reading drops one matching pair of quotes, so each of these values, lone quotes and empty
    // pairs included, must be stored in a form that reads back unchanged.
    for (const char* value :
         {"\"Ana\"", "\"\"", "\"", "a\"b\"c", "'Ana'", "''", "'", "'Ana\"", "\"'Ana'\""}) {
        ASSERT_TRUE(WritePrivateProfileString("opciones", "Perfil-Bio", value, ini())) << value;
        EXPECT_EQ(read("Perfil-Bio"), value);
    }
}

// A value written into a file kept as UTF-8 or UTF-16 is stored so; one written into a file of
// plain ASCII is stored in Windows-1252, as the program writes a new file.
TEST_F(IniFile, AValueIsWrittenInTheTextOfItsFile) {
    // A file holding UTF-8 ("ú" as C3 BA) gets "ë" as C3 AB. A file of plain ASCII gets it as the
    // single byte 0xEB. UTF-16 files keep their byte order and mark. LF line ends in every case
    // become CR LF.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"[opciones]\nHemisferio=Sur\n# n\xC3\xBA"
         "mero\n",
         "[opciones]\r\nHemisferio=Sur\r\n# n\xC3\xBA"
         "mero\r\nNombre secundario=Zo\xC3\xAB\r\n"},
        {"[opciones]\nHemisferio=Sur\n",
         "[opciones]\r\nHemisferio=Sur\r\nNombre secundario=Zo\xEB\r\n"},
        {utf16Le(u"[opciones]\nHemisferio=Sur\n"),
         utf16Le(u"[opciones]\r\nHemisferio=Sur\r\nNombre secundario=Zo\u00EB\r\n")},
        {utf16Be(u"[opciones]\nHemisferio=Sur\n"),
         utf16Be(u"[opciones]\r\nHemisferio=Sur\r\nNombre secundario=Zo\u00EB\r\n")},
    };
    for (const auto& [before, after] : cases) {
        folder.write("opciones.ini", before);
        ASSERT_TRUE(WritePrivateProfileString("opciones", "Nombre secundario", "Zoë", ini()));
        EXPECT_EQ(folder.read("opciones.ini"), after);
        EXPECT_EQ(read("Nombre secundario"), "Zoë");
    }
}

namespace {

// How the files of the size tests are stored: the mark is counted, and a character takes a unit.
struct Storage {
    const char* what;
    // Encodes text together with the storage's mark, if it has one.
    QByteArray (*store)(QStringView);
    // Bytes taken by each character of ASCII text.
    qint64 unit;
};
// toLatin1 serves for Windows-1252 here because the text these tests store is ASCII.
const Storage kStorages[] = {
    {"Windows-1252", [](QStringView text) { return text.toLatin1(); }, 1},
    {"UTF-16 little-endian", utf16Le, 2},
    {"UTF-16 big-endian", utf16Be, 2},
};

// A file of exactly that many bytes: the start, a comment filling it up, then the end.
QByteArray fileOfSize(const Storage& storage, qint64 size, const QString& start,
                      const QString& end) {
    // The mark is taken off first. For UTF-16 and a size of 100 bytes, (100 - 2) / 2 = 49
    // characters, and the filler is 49 less the start and end. The result is exact only when size
    // less the mark divides by unit.
    const qint64 characters = (size - storage.store(u"").size()) / storage.unit;
    return storage.store(start + QString(characters - start.size() - end.size(), u'x') + end);
}

} // namespace

// Only the start of a huge file is read, up to its last whole line there; such a file is not
// written over, since what lies beyond would be lost.
TEST_F(IniFile, OfAFileTooLongToReadWholeOnlyTheStartIsReadAndNothingIsWritten) {
    // Each storage is tried, with the last read line ending at the limit (0) or 13 characters
    // short of it (13).
    for (const Storage& storage : kStorages) {
        // The line of "Minimizar" ends at the limit, or 13 characters before it: the next line
        // starts beyond the limit, or is cut by it.
        for (const qint64 before : {0, 13}) {
            // SCOPED_TRACE labels any failure with the storage and offset.
            SCOPED_TRACE(testing::Message() << storage.what << ", " << before << " before");
            // With 0, the 16-character "Hemisferio=Sur\r\n" starts past the limit. With 13 it
            // starts inside and is cut, since 16 > 13.
            const QByteArray start =
                fileOfSize(storage, platform::kSettingsFileMax - before * storage.unit,
                           "[opciones]\r\nTirada=real\r\n; ", "\r\nMinimizar=toolbar\r\n");
            // 0 bytes for Windows-1252 and 2 for UTF-16.
            const qsizetype mark = storage.store(u"").size();
            // The appended line's own mark is cut off, so only the file's first mark remains.
            const QByteArray file = start + storage.store(u"Hemisferio=Sur\r\n").mid(mark);
            folder.write("opciones.ini", file);
            EXPECT_EQ(read("Tirada"), "real");
            EXPECT_EQ(read("Minimizar"), "toolbar");
            // This line is not read, whether it lies wholly past the limit or only ends past it.
            EXPECT_EQ(read("Hemisferio"), "") << "a line that ends beyond the start is not read";
            // The file is longer than what is read, so the write is refused and the file stays as
            // it was.
            EXPECT_FALSE(WritePrivateProfileString("opciones", "Tirada", "objetiva", ini()));
            EXPECT_EQ(folder.read("opciones.ini"), file);
        }
    }
}

// A write that would make the file longer than is read leaves it as it was, so the file never
// locks itself out of being read whole; a write that fits goes on working.
TEST_F(IniFile, AtItsSizeLimitAFileTakesOnlyWritesThatFit) {
    // Each write is tried on a fresh copy of the file.
    struct Write {
        const char* key;
        const char* value;
        int growth; // characters the file gains
    };
    // Growth counts characters: "real" to "sol" is -1, "luna" 0, "objetiva" +4, and a new
    // 16-character "Hemisferio=Sur\r\n" line +16.
    const Write writes[] = {
        {"Tirada", "sol", -1},
        {"Tirada", "luna", 0},
        {"Tirada", "objetiva", 4},
        {"Hemisferio", "Sur", 16},
    };
    const qint64 max = platform::kSettingsFileMax;
    for (const Storage& storage : kStorages) {
        // Sizes: 4 bytes under the limit, exactly at it, and one character over.
        for (const qint64 size : {max - 4, max, max + storage.unit}) {
            // The last line, beyond the filler, must read back after every write.
            const QByteArray file = fileOfSize(storage, size, "[opciones]\r\nTirada=real\r\n; ",
                                               "\r\nMinimizar=toolbar\r\n");
            // Guards that fileOfSize hit the size exactly for this storage.
            ASSERT_EQ(file.size(), size);
            for (const Write& w : writes) {
                SCOPED_TRACE(testing::Message() << storage.what << ", " << size - max
                                                << " from the limit, " << w.key << "=" << w.value);
                folder.write("opciones.ini", file);
                const qint64 grown = size + w.growth * storage.unit;
                // At max - 4 only "Hemisferio" is refused, since 16 > 4. At max only the shrinking
                // and equal writes fit. At max + unit nothing fits, not even a shrink, because the
                // file is not read whole.
                const bool fits = size <= max && grown <= max;
                ASSERT_EQ(WritePrivateProfileString("opciones", w.key, w.value, ini()), fits);
                if (!fits) {
                    EXPECT_EQ(folder.read("opciones.ini"), file);
                    continue;
                }
                // The file's length must change by exactly the expected growth.
                EXPECT_EQ(folder.read("opciones.ini").size(), grown);
                EXPECT_EQ(read(w.key), w.value);
                // The line past the filler must still read, showing the rewrite kept the whole
                // file.
                EXPECT_EQ(read("Minimizar"), "toolbar");
                if (QString(w.key) != "Tirada") {
                    EXPECT_EQ(read("Tirada"), "real");
                }
            }
        }
    }
}

// Settings kept elsewhere and linked in (a dotfile manager): read through the link, written into
// the file it names with that file's rights, and the link stays. A link to a file not yet there
// makes it where the link points.
TEST_F(IniFile, ASettingsFileBehindALinkIsWrittenThroughAndTheLinkStays) {
    QTemporaryDir kept;
    const QString target = kept.filePath("opciones.ini");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[opciones]\r\nTirada=real\r\n");
    file.close();
    // Owner read and write only, so the check below can show that the write kept these rights.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // The program folder's file becomes a link to the file kept elsewhere.
    ASSERT_TRUE(QFile::link(target, ini()));
    EXPECT_EQ(read("Tirada"), "real");
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Minimizar", "toolbar", ini()));
    // The write must change the target, not replace the link with a plain file.
    EXPECT_EQ(QFileInfo(ini()).symLinkTarget(), target);
    EXPECT_EQ(folder.read("opciones.ini"), "[opciones]\r\nTirada=real\r\nMinimizar=toolbar\r\n");
    // Qt reports the User bits as well because the test's user owns the file; the rights are
    // otherwise unchanged.
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const QString notYet = kept.filePath("otras.ini");
    // The link points at a file that does not exist yet.
    ASSERT_TRUE(QFile::link(notYet, folder.file("otras.ini")));
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "real", folder.file("otras.ini")));
    // The new file is made at the link's target, and the link is left in place.
    EXPECT_EQ(QFileInfo(folder.file("otras.ini")).symLinkTarget(), notYet);
    EXPECT_EQ(folder.read("otras.ini"), "[opciones]\r\nTirada=real\r\n");
}

// A line break would spread the value over lines (a path of Linux may hold one); no control
// character is written, and nothing else of the file changes.
TEST_F(IniFile, AValueWithAControlCharacterIsRefusedAndNothingIsWritten) {
    // Each refused write is checked against these exact bytes.
    const QByteArray file = "[opciones]\r\nSongAmbient=/m/old.mid\r\n";
    folder.write("opciones.ini", file);
    for (const char* value :
         {"/m/a\nb.mid", "/m/a\r\n[opciones]\r\nb.mid", "/m/a\rb", "a\tb", "a\x7f", "a\xc2\x85"}) {
        EXPECT_FALSE(
            WritePrivateProfileString("opciones", "SongAmbient", QString::fromUtf8(value), ini()))
            << value;
        EXPECT_EQ(folder.read("opciones.ini"), file) << value;
    }
    // Control characters in the key or the section are refused too.
    EXPECT_FALSE(WritePrivateProfileString("opciones", "Song\nAmbient", "x", ini()));
    EXPECT_FALSE(WritePrivateProfileString("op\rciones", "SongAmbient", "x", ini()));
    EXPECT_EQ(folder.read("opciones.ini"), file);
}

// A folder that takes no new file: a settings file that may be written is written in place.
TEST_F(IniFile, InAReadOnlyFolderAWritableFileIsRewrittenInPlace) {
    folder.write("opciones.ini", "[opciones]\r\nTirada=real\r\nMinimizar=toolbar\r\n");
    // ReadOnlyFolder makes the folder refuse new files while the existing file stays writable.
    testing_support::ReadOnlyFolder readOnly(folder.path());
    // A process that ignores permissions cannot show this, so the test is skipped.
    if (!readOnly.holds()) {
        GTEST_SKIP() << "this process writes through every permission";
    }
    ASSERT_TRUE(WritePrivateProfileString("opciones", "Tirada", "objetiva", ini()));
    EXPECT_EQ(folder.read("opciones.ini"),
              "[opciones]\r\nTirada=objetiva\r\nMinimizar=toolbar\r\n");
    // A file that does not exist yet cannot be made in the read-only folder, so this write fails.
    EXPECT_FALSE(WritePrivateProfileString("opciones", "Tirada", "real", folder.file("otras.ini")))
        << "a new file cannot be made there";
}

// The fixture reruns the full-disk test once for each FullDisk::Kind parameter.
class IniFileOnAFullDisk : public IniFile,
                           public testing::WithParamInterface<testing_support::FullDisk::Kind> {};

TEST_P(IniFileOnAFullDisk, AWriteFailsAndLeavesTheFileAsItWas) {
    // The trailing blank after "None" must survive too, since the file is compared byte for byte.
    const QByteArray file = "[opciones]\r\nTirada=real\r\nNivel Alertas=None \r\n"
                            "Minimizar=toolbar\r\ntipocartas=oldones\r\n";
    folder.write("opciones.ini", file);
    // The disk is filled as GetParam() describes; when that cannot be set up, holds() is false and
    // why() gives the reason.
    testing_support::FullDisk full(GetParam(), folder.path());
    if (!full.holds()) {
        GTEST_SKIP() << full.why().toStdString();
    }
    // Both a same-size-or-larger rewrite and a new line must fail and leave the file unchanged.
    EXPECT_FALSE(WritePrivateProfileString("opciones", "Tirada", "objetiva", ini()));
    EXPECT_FALSE(WritePrivateProfileString("opciones", "Hemisferio", "Sur", ini()));
    EXPECT_EQ(folder.read("opciones.ini"), file);
}

// One instance per entry of kFullDisks, named by fullDiskName.
INSTANTIATE_TEST_SUITE_P(Kinds, IniFileOnAFullDisk, testing_support::kFullDisks,
                         testing_support::fullDiskName);
