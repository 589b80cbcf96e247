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

void SaveSystem::Started() {
    savePatch = world().GetSurroundings().dataFolder;
    LoadJson();
    if (save.nameSave != world().Settings().version) RefactoringSave();
    Initialize();
}

void SaveSystem::LoadJson() {
    if (std::optional<SaveData> stored = ReadFile()) {
        save = std::move(*stored);
    } else {
        isUnreadFileInPlace_ = true;
        CreateFileSave();
    }
    Log(Time::Now(), " Logic.LoadJson");
}

std::optional<SaveData> SaveSystem::ReadFile() const {
    const std::optional<std::string> text = ReadWholeFile(FilePath());
    const std::optional<std::string> json = text ? decrypt(*text) : std::nullopt;
    return json ? SaveFromJson(*json) : std::nullopt;
}

void SaveSystem::CreateFileSave() { SaveJson(); }

void SaveSystem::RefactoringSave() {
    const std::string& version = world().Settings().version;
    Log("Start Refactoring Save ", save.nameSave, " to ", version);
    save.isSound = true;
    save.nameSave = version;
    Log("Refactoring Save Complete");
}

void SaveSystem::Initialize() {
    parameters.Entries(save.parameters);
    parametersShop.Entries(save.parametersShop);
    InitializeTimeData();
    OnSaveInitialized.Invoke();
}

void SaveSystem::InitializeTimeData() {
    currentTimeData = TimeDataPair::Now();
    save.prevTimeGame = save.currentTimeGame.time > kNewFileStamp ? save.currentTimeGame : currentTimeData;
    isFirstPlay = save.currentTimeGame.time < kNewFileStamp;
    SaveJson();
}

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
    if (isUnreadFileInPlace_ && !SetUnreadFileAside()) return;
    isUnreadFileInPlace_ = false;
    if (const std::error_code error = ReplaceFile(FilePath(), encrypt(SaveToJson(save)))) {
        LogError("Could not write ", FilePath(), ": ", error.message());
        return;
    }
    Log(Time::Now(), " Logic.SaveJson");
}

bool SaveSystem::SetUnreadFileAside() const {
    // Only a sure "no such file" will do: in a folder that cannot be searched there may well be one.
    std::error_code ignored;
    if (std::filesystem::status(FilePath(), ignored).type() == std::filesystem::file_type::not_found) return true;

    const auto keptAs = MoveFileAside(FilePath(), "damaged");
    if (keptAs) {
        LogError("Could not read ", FilePath(), ". It is kept as ", keptAs->string(), " and the game starts afresh.");
    } else {
        LogError("Could not read or move ", FilePath(), ". Nothing is saved while it is in the way.");
    }
    return keptAs.has_value();
}

void SaveSystem::WriteSave() {
    save.parameters = parameters.Entries();
    save.parametersShop = parametersShop.Entries();
    SaveTimeData();
}

void SaveSystem::SaveTimeData() { save.currentTimeGame = {currentTimeData.day, currentTimeData.time + Time::Now()}; }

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
