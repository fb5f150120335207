// The names of the catalogue's texts. Their English is in catalogue_texts.cpp, in the same order;
// docs/TRANSLATIONS.md says how to add one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

enum class TextId : std::uint16_t {
    // A keyfile that cannot be used; a seal's or mount's source is refused with the same words.
    FileDoesNotExist,
    FileTooSmall,
    FileSizeDetail,  // %Ln: the file's size in bytes, %L1: the least a keyfile has
    FileUnreadable,
    FileNotRegular,
    FileChanged,
    FileBusy,
    WaitingForFile,  // %1: the file another program holds
    KeyfileDegenerate,
    DegenerateDetail,    // %1 bits per character, %2 the most frequent character, %3 its percent
    DegenerateQuestion,  // the question after KeyfileDegenerate and DegenerateDetail
    DegenerateOption,    // %1: the option of tessaro-cli that uses such a keyfile anyway
    DegenerateAccepted,  // %1: DegenerateDetail
    // Seal and mount.
    DestinationUnopenable,
    DestinationNotRegular,
    WriteFailed,
    WriteFailedRemoved,
    WriteFailedLeftEmpty,
    WriteFailedUnrestored,
    CipherRefused,
    OntoItself,
    // A mount found no trailer that opens with the password; %1 the file.
    NoSealedKeyfileAtEnd,
    // tessaro-cli after NoSealedKeyfileAtEnd, naming the option that allows the whole-file reading.
    StandaloneOptionHint,
    SealReport,               // %1 keyfile, %2 host, %3 glyphs, %4 code, %5 symbol names
    SealReportNoFingerprint,  // %1 keyfile, %2 host
    // Passwords and field limits.
    PasswordsDiffer,
    PasswordTooShort,  // %1: the fewest characters
    TooLong,           // %1: the most characters
    SealPasswordNotInCodePage,
    MasterPasswordNotInCodePage,
    AsciiDomainForm,  // after a code-page warning about a domain name; %1 its xn-- form
    // Warnings about the keyfile.
    DegenerateKeyfile,
    WeakKeyfile,
    FairKeyfile,
    PublicKeyfile,
    MountFallback,
    MountedEarlier,
    // Fingerprints: the symbols' names in the engine's order of symbols, then the sentences.
    SymbolRedStar,
    SymbolOrangeCircle,
    SymbolYellowTriangle,
    SymbolGreenSquare,
    SymbolBlueDiamond,
    SymbolPurpleMoon,
    SymbolPinkFlower,
    SymbolBrownHouse,
    SymbolRedNote,
    SymbolOrangeFlag,
    SymbolYellowSun,
    SymbolGreenCross,
    SymbolBlueCrown,
    SymbolPurpleHorse,
    SymbolPinkPencil,
    SymbolBrownArrow,
    ListSeparator,
    KeyfileFingerprint,         // %1 symbol names, %2 code
    MasterPasswordFingerprint,  // %1 symbol names, %2 code
    FingerprintCheckCode,       // what a screen reader adds: the code, not the colours, decides
    // What the conversion to the Western code page does to a text.
    SecretOneReplaced,
    SecretReplaced,  // %n
    SecretTruncated,
    ShownReplacement,   // %1 as typed, %2 its code point, %3 what is hashed
    ShownMoreReplaced,  // %n
    ShownReplaced,      // %1 the list of replacements
    ShownTruncated,
    ShownHashesLike,  // %1 the text as hashed
    // The window's own words, in the context of the dialog that shows them.
    ErrorCaption,
    NoInputFile,
    PoolNotReady,
    ResultPlaceholder,
    KeyfilePlaceholder,
    AboutMenuItem,
    PasteSiteName,  // what each Paste button pastes into, for a screen reader
    PasteUsername,
    CopyDescription,     // %1 the shortcut that copies from anywhere in the window
    FileConcerned,       // %1 the file a failure is about, under the failure's message
    SecondsLeft,         // %1 seconds
    ClipboardCountdown,  // %1 seconds
    AboutTitle,          // %1 the program's name
    EncryptTitle,
    MountTitle,
    UserGuideLink,  // the windows' link to the user guide
    // Asked after a mount found no sealed keyfile at the end (after NoSealedKeyfileAtEnd).
    StandaloneQuestion,

    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

}  // namespace tessaro
