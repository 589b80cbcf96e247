/*
 * Runs a cycle of deposit, output and collection on top of the coin payment. Filled leads to
 * Exchange, whose event is meant to be bound to ExchangeAction; that marks an output as waiting
 * and has PutOut create the pickup. When the pickup is collected, OutputCollected clears the mark
 * and the machine takes coins again. The mark is stored together with the deposit, so Initialize
 * can put a waiting output back.
 */
#include "game/training/areas/currency_exchanger.h"

#include "combat/spawning.h"
#include "core/save/save_system.h"
#include "core/sound/sound.h"
#include "core/sound/sound_ui_pattern.h"
#include "core/wallet/currency.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "game/training/areas/visitor.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/training_ui_manager.h"

namespace vf {

VF_DESCRIBE(CurrencyExchanger) {
    VF_FIELDS(countCurrencyInExchange, countCurencyOutExchange, currencyIn, currencyOut, countCurrencyIn,
              exchangeComplete);
    VF_FIELDS(exchangeAc, OnExcnhange, takeCurrecyOutText, currencyOut3DUnit, currencyOutPositionT);
    VF_OPERATIONS(Exchange, ExchangeAction);
}

Currency* CurrencyExchanger::Wallet() const { return currencyIn; }

void CurrencyExchanger::Started() {
    // A level's template cannot name the scene's wallets.
    const TrainingUIManager* ui = TrainingUIManager::ins;
    if (!ui) return;
    Initialize(currencyIn ? currencyIn : ui->crystalShardsMS, currencyOut ? currencyOut : ui->crystalMS, {});
}

void CurrencyExchanger::SwitchedOff() {
    CoinDeposit::SwitchedOff();
    // An output that was credited after the machine had gone would be handed out a second time.
    if (currentOutCU) currentOutCU->SettleFlight();
}

// Can be called again with other wallets: payment into the old one stops first. The wallets must
// be set before the deposit is shown, since Paid skips the display without one.
void CurrencyExchanger::Initialize(Currency* deposited, Currency* produced, std::function<void()> onCollected) {
    StopPaying();
    currencyIn = deposited;
    currencyOut = produced;
    // Not a no-op: the read loads the deposit and the waiting mark that is tested below, and the
    // write refreshes the bar and its text.
    CountCurrencyIn(CountCurrencyIn());
    progressGo->SetActive(true);
    if (onCollected) OnGetEcxhangeCurrencyHandler = std::move(onCollected);
    if (IsExchangeComplete()) PutOut();
    Log("CurrencyExchanger INITIALIZED");
}

void CurrencyExchanger::GetSave() {
    exchangeComplete.value = SaveSystem::ins->GetOrAddNumber(exchangeComplete.id, 0);
    CoinDeposit::GetSave();
}

void CurrencyExchanger::SetSave() {
    SaveSystem::ins->parameters.Put(exchangeComplete);
    CoinDeposit::SetSave();
}

// Stored at once, because the next GetSave overwrites the value in memory.
void CurrencyExchanger::IsExchangeComplete(bool isWaiting) {
    exchangeComplete.value = isWaiting ? 1 : 0;
    SetSave();
}

void CurrencyExchanger::Active() {
    if (IsExchangeComplete()) return;
    StartPaying();
    Log("CurrencyExchanger ACTIVE");
}

void CurrencyExchanger::Dective() {
    StopPaying();
    Log("CurrencyExchanger DEACTIVE");
}

void CurrencyExchanger::Exchange() {
    if (!IsExchangeComplete()) OnExcnhange.Invoke();
}

void CurrencyExchanger::ExchangeAction() {
    // Marked before PutOut clears the deposit, so at no point is the deposit gone with no output
    // recorded for it.
    IsExchangeComplete(true);
    if (isFeedback) {
        SoundUIPattern::Play(currencyOut->moneyInAc);
        Sound::Play(actionAs, exchangeAc);
        Haptics::Play(HapticPreset::Light);
    }
    PutOut();
}

void CurrencyExchanger::PutOut() {
    // Uses up the deposit. This also rewrites the progress text, so the text for the waiting
    // output has to be set after it.
    CountCurrencyIn(0);
    progressTextTm->text = Format(takeCurrecyOutText, currencyOut->spriteId);
    // Initialize may come here while the pickup still lies there; a second one would pay out
    // twice.
    if (currentOutCU) return;
    currentOutCU = Instantiate(currencyOut3DUnit, SpawnParent());
    currentOutCU->Initialize(currencyOutPositionT->Position(), countCurencyOutExchange,
                             TrainingUIManager::ins->crystalMS, nullptr, VisitorCentre(), 0, {});
    currentOutCU->OnGetCoinHandler.Add(this, &CurrencyExchanger::OutputCollected);
}

void CurrencyExchanger::OutputCollected() {
    // Cleared first, or the next PutOut would take the collected pickup for one that still waits.
    currentOutCU = nullptr;
    IsExchangeComplete(false);
    CountCurrencyIn(0);
    // Last, so the callback finds the machine empty and ready for another deposit.
    if (OnGetEcxhangeCurrencyHandler) OnGetEcxhangeCurrencyHandler();
}

}  // namespace vf
