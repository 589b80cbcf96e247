/*
 * Keeps the player's record in memory and mirrors it in one encrypted file. At start the file is
 * decrypted and parsed into `save`, and its two lists are unpacked into the tables. From then on
 * the tables hold the current entries, and WriteSave copies them back before a write. Writing goes
 * through SaveJson, which first settles whether the file may be touched. Trouble with the file is
 * logged and queued as a notice, and play goes on.
 */
#include "core/save/save_system.h"

#include "core/save/save_json.h"
#include "engine/data/describe.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"
#include "engine/system/cipher.h"
#include "engine/system/encoding.h"
#include "engine/system/files.h"

namespace vf {
namespace {

// A new file is written before the calendar is read, so its stamp is only the few seconds since launch.
constexpr double kNewFileStamp = 10;

/// Why the save could not be read or written, as a player would put it.
std::string InPlainWords(const std::error_code& error, bool isReading) {
    // std::errc has no name for an exceeded disk quota, so its number is compared before the
    // switch.
    if (error.value() == EDQUOT) return "The disk is full";
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return isReading ? "The game is not allowed to open it" : "The game is not allowed to write there";
        case std::errc::read_only_file_system:
            return "The disk is read-only";
        case std::errc::no_space_on_device:
            return "The disk is full";
        case std::errc::not_a_directory:
        case std::errc::file_exists:
        case std::errc::is_a_directory:
            return "Another file is in the way";
        case std::errc::io_error:
            return isReading ? "The disk could not read it" : "The disk could not write it";
        default:
            return error.message();
    }
}

}  // namespace

VF_DESCRIBE(SaveSystem) {
    VF_FIELDS(secret, addSecret, save, screenSizeKof, targetFPS, OnSaveInitialized);
    VF_OPERATIONS(SaveJson, WriteSave, SaveTimeData, LoadJson, CreateFileSave, RefactoringSave, Initialize,
                  InitializeTimeData);
}

void SaveSystem::Validate(const Value& source) const {
    constexpr size_t kSize = sizeof(DesCipher::Block);
    if (secret.size() != kSize || addSecret.size() != kSize) source.Fail("secret and addSecret are 8 bytes each");
}

// Only the first instance becomes `ins`. A later one removes itself and returns before it can
// replace the pointer or the world's resolution and frame rate.
void SaveSystem::Created() {
    if (ins) {
        SetEnabled(false);
        node().Destroy();
        return;
    }
    ins = this;
    world().viewResolutionScale = screenSizeKof;
    world().targetFrameRate = targetFPS;
}

// The folder must be known first, as FilePath is built on it. Once a record is loaded, nothing may
// call SaveJson until Initialize has filled the tables: WriteSave would replace the lists just
// read with empty ones.
void SaveSystem::Started() {
    savePatch = world().GetSurroundings().dataFolder;
    LoadJson();
    if (save.nameSave != world().Settings().version) RefactoringSave();
    Initialize();
}

void SaveSystem::LoadJson() {
    const FileBytes file = ReadFileBytes(FilePath());
    // A folder that is a file holds no save either, and writing will say what is in the way.
    const bool isMissing =
        file.error == std::errc::no_such_file_or_directory || file.error == std::errc::not_a_directory;
    if (file.error && !isMissing) {
        // It may be whole, and readable again next time: neither move it nor write over it.
        isLeftAlone_ = true;
        LogError("Could not open ", FilePath(), ": ", file.error.message(),
                 ". It is left as it is, and nothing is saved until the game starts again.");
        Tell(TypeSaveNotice::CannotRead, Concat(InPlainWords(file.error, true), ": ", FilePath(),
                                                ". You can play, but nothing is saved until the game starts again."));
    } else if (file.error) {
        CreateFileSave();
    } else {
        const std::optional<std::string> json = decrypt(file.bytes);
        if (std::optional<SaveData> stored = json ? SaveFromJson(*json) : std::nullopt) {
            save = std::move(*stored);
        } else {
            // Set before CreateFileSave, whose SaveJson then moves the damaged file away before it
            // writes in its place.
            isUnreadFileInPlace_ = true;
            CreateFileSave();
        }
    }
    Log(Time::Now(), " Logic.LoadJson");
}

void SaveSystem::CreateFileSave() { SaveJson(); }

// Changes the record in memory only; the SaveJson at the end of InitializeTimeData carries it to
// the file. Sound is switched on here, whatever the record held.
void SaveSystem::RefactoringSave() {
    const std::string& version = world().Settings().version;
    Log("Start Refactoring Save ", save.nameSave, " to ", version);
    save.isSound = true;
    save.nameSave = version;
    Log("Refactoring Save Complete");
}

// The tables are filled before InitializeTimeData, which ends in a write that copies them back
// into the record. The event comes last, so its listeners find tables and times ready.
void SaveSystem::Initialize() {
    parameters.Entries(save.parameters);
    parametersShop.Entries(save.parametersShop);
    InitializeTimeData();
    OnSaveInitialized.Invoke();
}

// The old stamp is read before SaveJson replaces it. A stored time of 36000 becomes prevTimeGame
// and isFirstPlay is false; a file created 2 seconds after launch holds 2, which is under
// kNewFileStamp, so this run's own start is used and isFirstPlay is true.
void SaveSystem::InitializeTimeData() {
    currentTimeData = TimeDataPair::Now();
    save.prevTimeGame = save.currentTimeGame.time > kNewFileStamp ? save.currentTimeGame : currentTimeData;
    isFirstPlay = save.currentTimeGame.time < kNewFileStamp;
    SaveJson();
}

// A stored value wins over `startValue`: once 5 is stored, a call with 7 still returns 5. Each new
// id brings a write of the whole file.
double SaveSystem::GetOrAddNumber(const std::string& id, double startValue) {
    if (const SaveParameterData* stored = parameters.Find(id)) return stored->value;
    StoreNumber(id, startValue);
    return startValue;
}

void SaveSystem::StoreNumber(const std::string& id, double value) {
    parameters.Put({id, value});
    SaveJson();
}

void SaveSystem::SaveJson() {
    WriteSave();
    if (isLeftAlone_) return;
    if (isUnreadFileInPlace_ && !SetUnreadFileAside()) return;
    // Reached only once the path is free; after a failed move the flag stays set and the next save
    // tries again.
    isUnreadFileInPlace_ = false;
    // The file holds this very record already, as after a second store of the same value within one frame. A large
    // save takes a good part of a second to encrypt, and a start stores many values as they were.
    if (written_ != save) {
        if (const std::error_code error = ReplaceFile(FilePath(), encrypt(SaveToJson(save)))) {
            LogError("Could not write ", FilePath(), ": ", error.message());
            Failed(InPlainWords(error, false));
            return;
        }
        // Set only after a successful write, so a record that failed to reach the disk is tried
        // again by the next SaveJson.
        written_ = save;
    }
    Succeeded();
    Log(Time::Now(), " Logic.SaveJson");
}

bool SaveSystem::SetUnreadFileAside() {
    // Only a sure "no such file" will do: in a folder that cannot be searched there may well be one.
    std::error_code ignored;
    if (std::filesystem::status(FilePath(), ignored).type() == std::filesystem::file_type::not_found) return true;

    const auto keptAs = MoveFileAside(FilePath(), "damaged");
    if (keptAs) {
        LogError("Could not read ", FilePath(), ". It is kept as ", keptAs->string(), " and the game starts afresh.");
        Tell(TypeSaveNotice::SetAside,
             Concat("It is kept as ", keptAs->filename().string(), " in ", FolderPath(), ". A new game begins."));
    } else {
        LogError("Could not read or move ", FilePath(), ". Nothing is saved while it is in the way.");
        Failed("A damaged save is in the way and cannot be moved");
    }
    return keptAs.has_value();
}

void SaveSystem::Tell(TypeSaveNotice type, std::string text) { notices_.push_back({type, std::move(text)}); }

// Ten failed saves in a row leave ten log lines but one notice, as the exchange returns true from
// the second on.
void SaveSystem::Failed(const std::string& why) {
    if (std::exchange(isFailing_, true)) return;
    Tell(TypeSaveNotice::CannotWrite,
         Concat(why, ": ", FolderPath(), ". Play on: your progress is saved as soon as it can be."));
}

void SaveSystem::Succeeded() {
    if (std::exchange(isFailing_, false)) {
        Tell(TypeSaveNotice::WritingAgain, Concat("Your progress is safe again in ", FolderPath(), "."));
    }
}

void SaveSystem::WriteSave() {
    save.parameters = parameters.Entries();
    save.parametersShop = parametersShop.Entries();
    SaveTimeData();
}

void SaveSystem::SaveTimeData() { save.currentTimeGame = {currentTimeData.day, currentTimeData.time + Time::Now()}; }

// The text is encrypted as UTF-16, and Base64 turns the resulting bytes into plain characters;
// decrypt undoes the steps in reverse order.
std::string SaveSystem::encrypt(std::string_view text) const { return ToBase64(Cipher().Encrypt(ToUtf16(text))); }

std::optional<std::string> SaveSystem::decrypt(std::string_view text) const {
    const std::optional<std::string> ciphertext = FromBase64(text);
    const std::optional<std::string> plain = ciphertext ? Cipher().Decrypt(*ciphertext) : std::nullopt;
    return plain ? FromUtf16(*plain) : std::nullopt;
}

DesCipher SaveSystem::Cipher() const {
    DesCipher cipher;
    std::copy_n(secret.begin(), std::min(secret.size(), cipher.key.size()), cipher.key.begin());
    std::copy_n(addSecret.begin(), std::min(addSecret.size(), cipher.key.size()), cipher.initialVector.begin());
    return cipher;
}

}  // namespace vf
