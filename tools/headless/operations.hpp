#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/local_building.hpp"

namespace nc::headless {

// A script mistake (unknown name, wrong arguments): the driver stops with exit status 2.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The parameter kinds, each with the values its C++ type holds: an int, a std::uint8_t, a
// std::int8_t, a float.
enum class ArgKind { integer, byte, signedByte, real, boolean, text };

// The arguments of one call, converted on demand to the parameter kinds the operation declared.
class Args {
  public:
    explicit Args(std::vector<std::string> raw) : raw_(std::move(raw)) {}
    int integer(std::size_t i) const;
    std::uint8_t byte(std::size_t i) const { return static_cast<std::uint8_t>(integer(i)); }
    std::int8_t signedByte(std::size_t i) const { return static_cast<std::int8_t>(integer(i)); }
    double real(std::size_t i) const;
    bool boolean(std::size_t i) const;
    const std::string& text(std::size_t i) const { return raw_.at(i); }
    std::size_t size() const { return raw_.size(); }

  private:
    std::vector<std::string> raw_;
};

// What `call Manager.operation ARG...` reaches: every operation that a button, a tap, the clock
// or another manager calls. An operation that returns a value gives it as one line of JSON.
class OperationRegistry {
  public:
    using Run = std::function<std::optional<std::string>(const Args&)>;
    struct Operation {
        std::vector<ArgKind> params;
        std::vector<std::string> paramNames;
        Run run;
    };

    // `signature` names the parameters with their kinds, e.g. "amount:int updateUI:bool".
    void add(const std::string& name, const std::string& signature, Run run);
    // Checks the argument count and kinds, then runs the operation.
    std::optional<std::string> call(const std::string& name,
                                    const std::vector<std::string>& args) const;
    // "Manager.operation param:kind ..." for every operation, in name order.
    std::vector<std::string> describe() const;

  private:
    std::map<std::string, Operation> operations_;
};

// Wraps an operation that returns nothing.
template <class F>
OperationRegistry::Run act(F f) {
    return [f](const Args& a) -> std::optional<std::string> {
        f(a);
        return std::nullopt;
    };
}

// The placed building a per-building operation names by its id; a script error when none has it.
LocalBuilding& buildingById(const std::string& id);

// JSON spellings of results.
std::string jsonText(const std::string& text);
std::string jsonBool(bool value);

void registerCoreOperations(OperationRegistry& registry);
void registerPresentationOperations(OperationRegistry& registry);
void registerCityOperations(OperationRegistry& registry);
void registerWorldOperations(OperationRegistry& registry);
// The steps of the world's month, one at a time.
void registerWorldMonthOperations(OperationRegistry& registry);
void registerWarOperations(OperationRegistry& registry);
void registerBattleOperations(OperationRegistry& registry);
void registerDiplomacyOperations(OperationRegistry& registry);
void registerWorkforceOperations(OperationRegistry& registry);
void registerCityHallOperations(OperationRegistry& registry);
void registerCollectionOperations(OperationRegistry& registry);
void registerGoalOperations(OperationRegistry& registry);
void registerPanelOperations(OperationRegistry& registry);
void registerFlowOperations(OperationRegistry& registry);
void registerTradeOperations(OperationRegistry& registry);
void registerTutorialOperations(OperationRegistry& registry);
// The episode's scripted events, the quarter's random events and the reminders.
void registerEventOperations(OperationRegistry& registry);
// The questions the buttons ask before they act: printed as null when the action would go ahead.
void registerRefusalOperations(OperationRegistry& registry);

}  // namespace nc::headless
