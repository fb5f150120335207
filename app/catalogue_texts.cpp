// The catalogue's English, each text once. lupdate reads the CATALOGUE_TEXT marks (see
// tools/update-translations.sh) into the Linguist files, and the build turns those into the
// tables catalogue.cpp looks translations up in.
#include "catalogue.h"

// A text for lupdate and for the table: its context, its English, and a comment that tells two
// texts with the same English apart.
#define CATALOGUE_TEXT(context, source) context, source, "", false, nullptr
// The comment given here is part of the key Find searches by, so "%1 s" is found only together
// with "seconds left"; changing either one makes Lookup fall back to English until the tables hold
// the new pair. Like its neighbours, the macro expands to a bare list without braces, which fills
// the members of CatalogueEntry after id in their declared order: context, source, comment,
// counted, englishOne. CATALOGUE_TEXT_N stops after counted, so an entry that uses it writes
// englishOne itself as its last value.
#define CATALOGUE_TEXT3(context, source, comment) context, source, comment, false, nullptr
// A text with a count (%n): the English for any count but one, then the English for one (nullptr
// when it is the same).
#define CATALOGUE_TEXT_N(context, source) context, source, "", true

namespace tessaro {

namespace {

// An entry's position is its TextId's value, so a new text goes at the same place here and in the
// enum. Literals on consecutive lines join into one source, and a space at the end of a piece
// belongs to the key that translations are found by. Numbered placeholders take their values from
// args, %n and %Ln from the count: FileSizeDetail in English with count 1 and the argument 51200
// reads "The file holds 1 byte; a keyfile needs at least 51,200." ShownMoreReplaced has a null
// singular, so count 1 uses the same source and gives ", and 1 more".
constexpr CatalogueEntry kTexts[] = {
    {TextId::FileDoesNotExist, CATALOGUE_TEXT("Catalogue", "The file does not exist.")},
    {TextId::FileTooSmall, CATALOGUE_TEXT("Catalogue", "The File size is too small.")},
    {TextId::FileSizeDetail,
     CATALOGUE_TEXT_N("Catalogue", "The file holds %Ln bytes; a keyfile needs at least %L1."),
     "The file holds %Ln byte; a keyfile needs at least %L1."},
    {TextId::FileUnreadable, CATALOGUE_TEXT("Catalogue", "The file could not be read.")},
    {TextId::FileNotRegular,
     CATALOGUE_TEXT("Catalogue",
                    "The path is not a regular file (it is a folder, device or pipe).")},
    {TextId::FileChanged,
     CATALOGUE_TEXT("Catalogue",
                    "The file changed while it was read (another program is writing it). Try again "
                    "once it is saved.")},
    {TextId::FileBusy,
     CATALOGUE_TEXT("Catalogue",
                    "Another program is using the file. Nothing was changed; try again when it has "
                    "finished.")},
    {TextId::WaitingForFile,
     CATALOGUE_TEXT("Catalogue", "Waiting for another program that is using '%1'…")},
    {TextId::KeyfileDegenerate,
     CATALOGUE_TEXT("Catalogue", "This keyfile is degenerate: its tables are nearly uniform.")},
    {TextId::DegenerateDetail,
     CATALOGUE_TEXT("Catalogue",
                    "They measure %1 bits per character (a photo or a compressed archive gives "
                    "about 6.5), and the most frequent character, '%2', fills %3 percent of them, "
                    "so its passwords are far easier to guess than usual.")},
    {TextId::DegenerateQuestion,
     CATALOGUE_TEXT("Catalogue",
                    "Use it anyway? It gives the same passwords as before; for new passwords, a "
                    "photo you took or a compressed archive of your own files makes a strong "
                    "keyfile.")},
    {TextId::DegenerateOption, CATALOGUE_TEXT("Catalogue", "Give %1 to use it anyway.")},
    {TextId::DegenerateAccepted,
     CATALOGUE_TEXT("Catalogue", "Degenerate keyfile, used as you asked: %1")},
    {TextId::DestinationUnopenable,
     CATALOGUE_TEXT("Catalogue", "The destination file could not be opened for writing.")},
    {TextId::DestinationNotRegular,
     CATALOGUE_TEXT(
         "Catalogue",
         "The destination is not a regular file (it is a folder, device or pipe). Nothing "
         "was written.")},
    {TextId::WriteFailed,
     CATALOGUE_TEXT(
         "Catalogue",
         "The sealed keyfile could not be written to the destination file. The destination "
         "file was left as it was.")},
    {TextId::WriteFailedRemoved,
     CATALOGUE_TEXT("Catalogue",
                    "The sealed keyfile could not be written to the destination file. The new "
                    "destination file was removed again.")},
    {TextId::WriteFailedLeftEmpty,
     CATALOGUE_TEXT("Catalogue",
                    "The sealed keyfile could not be written to the destination file. The new "
                    "destination file could not be removed and is left empty.")},
    {TextId::WriteFailedUnrestored,
     CATALOGUE_TEXT(
         "Catalogue",
         "The sealed keyfile could not be written to the destination file, and the partly "
         "written data could not be removed from it.")},
    {TextId::CipherRefused,
     CATALOGUE_TEXT("Catalogue", "The keyfile could not be encrypted. Nothing was written.")},
    {TextId::OntoItself,
     CATALOGUE_TEXT("Catalogue",
                    "The destination file is the keyfile itself. Sealed onto itself, the keyfile "
                    "would give other passwords from then on and protect nothing, as its plain "
                    "bytes stay in front. Nothing was written; choose another file.")},
    {TextId::NoSealedKeyfileAtEnd,
     CATALOGUE_TEXT("Catalogue",
                    "No sealed keyfile was found at the end of '%1' with this password.")},
    {TextId::StandaloneOptionHint,
     CATALOGUE_TEXT("Catalogue",
                    "To read the whole file as a standalone sealed keyfile, give --standalone.")},
    {TextId::SealReport,
     CATALOGUE_TEXT(
         "Catalogue",
         "Sealed '%1' onto '%2'; keyfile fingerprint: %3 %4 (%5), check it at every mount.")},
    {TextId::SealReportNoFingerprint,
     CATALOGUE_TEXT(
         "Catalogue",
         "Sealed '%1' onto '%2' (it could not be mounted back to show its fingerprint).")},
    {TextId::PasswordsDiffer,
     CATALOGUE_TEXT("Catalogue", "The passwords you entered do not match.")},
    {TextId::PasswordTooShort,
     CATALOGUE_TEXT("Catalogue", "Your password must be at least %1 characters long.")},
    {TextId::TooLong, CATALOGUE_TEXT("Catalogue", "Enter no more than %1 characters.")},
    {TextId::SealPasswordNotInCodePage,
     CATALOGUE_TEXT(
         "Catalogue",
         "This password has characters that are not in the Western code page "
         "(Windows-1252). They would be replaced by \"?\" or a similar plain character "
         "before the keyfile is sealed, so the password would be weaker than it looks. Use "
         "only letters, digits and signs from that code page.")},
    {TextId::MasterPasswordNotInCodePage,
     CATALOGUE_TEXT(
         "Catalogue",
         "This master password has characters that are not in the Western code page "
         "(Windows-1252). Only the letters, digits and signs of that code page count: any other "
         "character is hashed as \"?\" or as a similar plain letter, so the password would work "
         "like a simpler one. Use only characters of that code page. A master password like this "
         "used before gives its passwords again when each such character is typed as what it is "
         "hashed as: \"?\", or the plain letter (\"A\" for \"Ā\").")},
    {TextId::AsciiDomainForm,
     CATALOGUE_TEXT("Catalogue",
                    "Typed in its ASCII form, \"%1\", every character of the name counts.")},
    {TextId::DegenerateKeyfile,
     CATALOGUE_TEXT("Catalogue",
                    "Degenerate keyfile, used as you asked: its tables are nearly uniform, so its "
                    "passwords are far easier to guess than usual. A photo you took or a "
                    "compressed archive of your own files makes a strong keyfile.")},
    {TextId::WeakKeyfile,
     CATALOGUE_TEXT(
         "Catalogue",
         "Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty "
         "or sparse file, a repeated pattern), so its tables hold only a few different "
         "characters and the passwords it makes are easy to guess. Choose a file of your "
         "own with varied content instead, such as a photo you took or a compressed "
         "archive of your own files.")},
    {TextId::FairKeyfile,
     CATALOGUE_TEXT(
         "Catalogue",
         "Fair keyfile: large parts of this file repeat the same bytes, so its tables are "
         "less varied than those of an ordinary photo or archive and some password "
         "characters are easier to guess. A photo you took or a compressed archive of your "
         "own files makes a stronger keyfile.")},
    {TextId::PublicKeyfile,
     CATALOGUE_TEXT("Catalogue",
                    "Public keyfile: this file came with the operating system or its programs, so "
                    "everyone with the same system has the very same file and can build the same "
                    "tables. Choose a file of your own instead, such as a photo you took or a "
                    "compressed archive of your own files.")},
    {TextId::MountFallback,
     CATALOGUE_TEXT(
         "Catalogue",
         "No sealed keyfile was found in this file with this password, so the whole file "
         "was read as a standalone sealed keyfile. Unless it is one, this usually means a "
         "wrong password, or a seal onto this file that was cut off before it finished "
         "with no complete one before it, or a file that was changed after sealing: the "
         "passwords will be wrong.")},
    {TextId::MountedEarlier,
     CATALOGUE_TEXT(
         "Catalogue",
         "The sealed keyfile at the end of this file does not open with this password: a "
         "later seal was cut off before it finished (the program was stopped or the "
         "machine went down), or it was made with another password. The last complete "
         "sealed keyfile before it that opens with this password was mounted: check its "
         "fingerprint, and seal again to put a complete one at the end.")},
    {TextId::SymbolRedStar, CATALOGUE_TEXT("Catalogue", "red star")},
    {TextId::SymbolOrangeCircle, CATALOGUE_TEXT("Catalogue", "orange circle")},
    {TextId::SymbolYellowTriangle, CATALOGUE_TEXT("Catalogue", "yellow triangle")},
    {TextId::SymbolGreenSquare, CATALOGUE_TEXT("Catalogue", "green square")},
    {TextId::SymbolBlueDiamond, CATALOGUE_TEXT("Catalogue", "blue diamond")},
    {TextId::SymbolPurpleMoon, CATALOGUE_TEXT("Catalogue", "purple moon")},
    {TextId::SymbolPinkFlower, CATALOGUE_TEXT("Catalogue", "pink flower")},
    {TextId::SymbolBrownHouse, CATALOGUE_TEXT("Catalogue", "brown house")},
    {TextId::SymbolRedNote, CATALOGUE_TEXT("Catalogue", "red note")},
    {TextId::SymbolOrangeFlag, CATALOGUE_TEXT("Catalogue", "orange flag")},
    {TextId::SymbolYellowSun, CATALOGUE_TEXT("Catalogue", "yellow sun")},
    {TextId::SymbolGreenCross, CATALOGUE_TEXT("Catalogue", "green cross")},
    {TextId::SymbolBlueCrown, CATALOGUE_TEXT("Catalogue", "blue crown")},
    {TextId::SymbolPurpleHorse, CATALOGUE_TEXT("Catalogue", "purple horse")},
    {TextId::SymbolPinkPencil, CATALOGUE_TEXT("Catalogue", "pink pencil")},
    {TextId::SymbolBrownArrow, CATALOGUE_TEXT("Catalogue", "brown arrow")},
    {TextId::ListSeparator, CATALOGUE_TEXT3("Catalogue", ", ", "list separator")},
    {TextId::KeyfileFingerprint, CATALOGUE_TEXT("Catalogue", "Keyfile fingerprint: %1; code %2")},
    {TextId::MasterPasswordFingerprint,
     CATALOGUE_TEXT("Catalogue", "Master password fingerprint: %1; code %2")},
    {TextId::FingerprintCheckCode,
     CATALOGUE_TEXT("Catalogue",
                    "Colours can look alike: compare the shapes and the four-character code.")},
    {TextId::SecretOneReplaced,
     CATALOGUE_TEXT("Catalogue",
                    "This password has 1 character that is not in the Western code page "
                    "(Windows-1252). Before hashing, each is replaced by \"?\" or a similar plain "
                    "character, so the password works like a simpler one.")},
    {TextId::SecretReplaced,
     CATALOGUE_TEXT_N(
         "Catalogue",
         "This password has %n characters that are not in the Western code page "
         "(Windows-1252). Before hashing, each is replaced by \"?\" or a similar plain "
         "character, so the password works like a simpler one."),
     nullptr},
    {TextId::SecretTruncated,
     CATALOGUE_TEXT("Catalogue",
                    "The character U+0000 and everything after it in this password are ignored.")},
    {TextId::ShownReplacement, CATALOGUE_TEXT("Catalogue", "\"%1\" (%2) by \"%3\"")},
    {TextId::ShownMoreReplaced, CATALOGUE_TEXT_N("Catalogue", ", and %n more"), nullptr},
    {TextId::ShownReplaced,
     CATALOGUE_TEXT(
         "Catalogue",
         "Some characters are not in the Western code page (Windows-1252) and are replaced "
         "before hashing: %1.")},
    {TextId::ShownTruncated,
     CATALOGUE_TEXT("Catalogue", "The character U+0000 and everything after it are ignored.")},
    {TextId::ShownHashesLike,
     CATALOGUE_TEXT("Catalogue",
                    "This text hashes like \"%1\", so it gives the same passwords as that text.")},
    {TextId::ErrorCaption, CATALOGUE_TEXT("tessaro::Shell", "Error")},
    {TextId::NoInputFile, CATALOGUE_TEXT("tessaro::CDlgKeyfile", "No input file specified.")},
    {TextId::PoolNotReady,
     CATALOGUE_TEXT("tessaro::CQuillonDlg",
                    "Please initialize the pool with a keyfile large than 50KB first.")},
    {TextId::ResultPlaceholder,
     CATALOGUE_TEXT("tessaro::CQuillonDlg", "The converted password will be shown here.")},
    {TextId::KeyfilePlaceholder,
     CATALOGUE_TEXT("tessaro::CQuillonDlg",
                    "Drag and drop the key file( any file larger than 50KB ) here.")},
    {TextId::AboutMenuItem, CATALOGUE_TEXT("tessaro::CQuillonDlg", "&About Tessaro Generator...")},
    {TextId::PasteSiteName,
     CATALOGUE_TEXT("tessaro::CQuillonDlg", "Paste the application or website's name")},
    {TextId::PasteUsername, CATALOGUE_TEXT("tessaro::CQuillonDlg", "Paste the username")},
    {TextId::CopyDescription,
     CATALOGUE_TEXT("tessaro::CQuillonDlg", "Copy the password to the clipboard (%1)")},
    {TextId::FileConcerned, CATALOGUE_TEXT("tessaro::CDlgKeyfile", "File: %1")},
    {TextId::SecondsLeft, CATALOGUE_TEXT3("tessaro::FieldMark", "%1 s", "seconds left")},
    {TextId::ClipboardCountdown,
     CATALOGUE_TEXT("tessaro::FieldMark", "Copied; the clipboard clears in %1 s")},
    {TextId::AboutTitle, CATALOGUE_TEXT("tessaro::CAboutDlg", "About %1")},
    {TextId::EncryptTitle, CATALOGUE_TEXT("tessaro::CDlgEncrypt", "Create an encrypted keyfile")},
    {TextId::MountTitle, CATALOGUE_TEXT("tessaro::CDlgMount", "Mount the keyfile")},
    {TextId::UserGuideLink, CATALOGUE_TEXT("tessaro::CQuillonDlg", "User guide")},
    {TextId::StandaloneQuestion,
     CATALOGUE_TEXT("Catalogue", "Read the whole file as a standalone sealed keyfile?")},
};

// Tells whether kTexts can be indexed by TextId, which takes two checks: the loop proves that each
// entry present sits at the position of its own id, and the length proves that none is lacking at
// the end. Neither is enough alone. Two swapped lines keep the length right, and a table cut short
// at the end keeps the order right. Only ids and length are compared, so a sentence written beside
// the wrong id passes and has to be caught by reading.
constexpr bool InOrder() {
    // A line left out, repeated or swapped shows up at the first position where id and index part.
    // Without the FileTooSmall line, for example, FileSizeDetail, whose value is 2, would sit at
    // index 1 and the result is false. With FileTooSmall listed twice, the second copy has the
    // value 1 at index 2. The cast is needed because a scoped enum does not convert to an integer
    // by itself.
    for (std::size_t k = 0; k < std::size(kTexts); ++k)
        if (static_cast<std::size_t>(kTexts[k].id) != k) return false;
    // Catches what the loop cannot see. If the last line, StandaloneQuestion, were missing, every
    // remaining entry would still match its index, but the table would be one shorter than
    // kTextCount. An extra last line with the id TextId::Count would match its index too, and make
    // the table one longer. This relies on Count staying the last enumerator with no values set by
    // hand, so that its value is the number of texts before it.
    return std::size(kTexts) == kTextCount;
}
// Both the table and the function are constexpr, so the check runs while compiling and costs
// nothing when the program runs. A text added to the enum but not here, or here at another place,
// stops the build instead of showing a wrong sentence. CatalogueText depends on this check, as it
// indexes without comparing ids. A text put in the middle moves the values of all later ids in
// both places alike, so the check still holds, but a TextId kept as a number means the same text
// only within one build.
static_assert(InOrder(), "kTexts lists every TextId once, in the order of the enum");

}  // namespace

// Gives SayIn and SayCountIn the entry whose context, source and comment Lookup searches the
// tables with, and whose English it uses when no translation is found. The reference is to a
// constant with static storage, and its pointers are to string literals or null, so a caller may
// keep them as long as the program runs, and threads may read them at the same time without a
// lock. Placeholders are still in the text; filling them is left to the caller.
const CatalogueEntry& CatalogueText(TextId id) {
    // Takes one step whatever the size of the table: FileDoesNotExist has the value 0 and reads
    // the first entry, FileTooSmall has 1 and reads the second. The id must be below
    // TextId::Count, which is the number of texts and not a text itself; there is no entry at that
    // index and no test for it here. Code that walks the whole catalogue by casting numbers to
    // TextId therefore has to stop before kTextCount.
    return kTexts[static_cast<std::size_t>(id)];
}

}  // namespace tessaro
