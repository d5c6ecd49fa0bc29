/*
 * Exposes the interaction, gift, demand and warning functions of WorldScript as operations that
 * are run by name. An entry pairs the name and a list of typed parameters with a handler, which
 * reads its arguments by position and forwards them to the world object. Registering touches no
 * game object: the world is looked up only when a handler runs, and the handlers keep no state of
 * their own.
 */
#include <string>

#include "operations.hpp"
#include "world/world_script.hpp"

namespace nc::headless {

namespace {

// Reads the static pointer on every call, so a handler acts on whatever instance r points to at
// that moment. r must be set before an operation runs, though not before registration.
WorldScript& world() {
    return *WorldScript::r;
}

}  // namespace

void registerDiplomacyOperations(OperationRegistry& reg) {
    reg.add("WorldScript.openInterraction", "interraction:string",
            act([](const Args& a) { world().openInterraction(a.text(0)); }));
    reg.add("WorldScript.sendGiftInterraction", "type:int",
            act([](const Args& a) { world().sendGiftInterraction(a.integer(0)); }));
    reg.add("WorldScript.demandInterraction", "type:int",
            act([](const Args& a) { world().demandInterraction(a.integer(0)); }));
    reg.add("WorldScript.meetRequest", "", act([](const Args&) { world().meetRequest(); }));
    reg.add("WorldScript.addDipInter", "type:string",
            act([](const Args& a) { world().addDipInter(a.text(0)); }));
    reg.add("WorldScript.checkWaitingInterractions", "",
            act([](const Args&) { world().checkWaitingInterractions(); }));
    // c is declared uint8 and read with a.byte, unlike the int parameters above, so the declared
    // type and the accessor have to change together.
    reg.add("WorldScript.sendGift", "c:uint8 type:string",
            act([](const Args& a) { world().sendGift(a.byte(0), a.text(1)); }));
    reg.add("WorldScript.demand", "c:uint8 type:string",
            act([](const Args& a) { world().demand(a.byte(0), a.text(1)); }));
    reg.add("WorldScript.requestMetResponse", "c:uint8",
            act([](const Args& a) { world().requestMetResponse(a.byte(0)); }));
    reg.add("WorldScript.aiAttackWarning", "type:int firstWarning:bool",
            act([](const Args& a) { world().aiAttackWarning(a.integer(0), a.boolean(1)); }));
    reg.add("WorldScript.attackInter", "", act([](const Args&) { world().attackInter(); }));
    reg.add("WorldScript.independanceInter", "",
            act([](const Args&) { world().independanceInter(); }));
    reg.add("WorldScript.giftDemandInter", "", act([](const Args&) { world().giftDemandInter(); }));
}

}  // namespace nc::headless
