/*
 * Checks, builds and runs the method calls that a template binds to an event. ValidateCalls vets
 * the JSON, and ReadCalls then turns it into PersistentCall records without checking again, so it
 * may only be given JSON that passed. Targets are filled in afterwards by deferred lookups, and
 * RunCall skips a record whose target is missing or destroyed.
 */
#include "engine/core/persistent_event.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace Engine::Detail {
namespace {

// Returns an empty string for a valid call, otherwise the message. The key checks come first
// because a const Json must not be indexed with a key it lacks.
std::string CheckCall(const Json& c, const ValidateContext& ctx, const std::vector<std::type_index>& eventArgs) {
  if (!c.is_object()) return KindError("a call {\"target\", \"type\", \"method\"}", c);
  for (auto& [k, v] : c.items())
    if (k != "target" && k != "type" && k != "method" && k != "arg") return "unknown key \"" + k + "\" in a call";
  for (const char* k : {"target", "type", "method"})
    if (!c.contains(k) || !c[k].is_string()) return std::string("a call needs \"") + k + "\" as a string";
  std::string err = ValidatePath(c["target"], ctx);
  if (!err.empty()) return err;
  std::string typeName = c["type"].get<std::string>(), name = c["method"].get<std::string>();
  const TypeInfo* type = Registry::Find(typeName);
  if (!type) return "unknown component type \"" + typeName + "\"";
  const MethodInfo* m = type->FindMethod(name);
  if (!m) return "\"" + name + "\" is not a registered method of \"" + typeName + "\"";
  if (m->params.size() > 1) {
    // Bound without "arg", a method taking exactly the event's arguments gets them all.
    if (!c.contains("arg") && m->params == eventArgs) return "";
    return name + " takes more than one argument; a binding calls a method of zero, one or the event's own";
  }
  if (m->params.empty()) return c.contains("arg") ? name + " takes no argument" : "";
  if (c.contains("arg")) {
    err = m->validateArg(c["arg"], ctx);
    return err.empty() ? "" : "\"arg\" of " + name + ": " + err;
  }
  // Types are compared exactly: a PersistentEvent<bool> can feed a method taking bool, but one
  // taking int needs its own "arg".
  if (eventArgs.size() == 1 && eventArgs[0] == m->params[0]) return "";
  return name + " needs an \"arg\" (the event passes no value of its parameter type)";
}

}  // namespace

std::string ValidateCalls(const Json& j, const ValidateContext& ctx, const std::vector<std::type_index>& eventArgs) {
  if (!j.is_array()) return KindError("an array of calls", j);
  for (size_t i = 0; i < j.size(); ++i) {
    std::string err = CheckCall(j[i], ctx, eventArgs);
    if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
  }
  return "";
}

void ReadCalls(const Json& j, std::vector<PersistentCall>& calls, BuildContext& ctx) {
  calls.clear();
  calls.resize(j.size());  // sized first: the deferred target lookups write into it
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& c = j[i];
    const TypeInfo* type = Registry::Find(c["type"].get<std::string>());
    PersistentCall& call = calls[i];
    call.method = type->FindMethod(c["method"].get<std::string>());
    if (c.contains("arg")) call.arg = call.method->readArg(c["arg"], ctx);
    std::string path = c["target"].get<std::string>();
    // The lambda keeps references to the slot and to ctx, so calls must not be resized or moved,
    // nor ctx destroyed, before the deferred lookups have run.
    ctx.Defer([&call, &ctx, type, path] {
      GameObject* go = ctx.Resolve(path);
      for (Component* comp : go ? go->GetAllComponents() : std::vector<Component*>())
        if (type->isInstance(*comp)) {
          call.target = comp;
          return;
        }
      // The target stays empty after this error, so RunCall ignores the call.
      ctx.Error("\"" + path + "\" has no \"" + type->name + "\" component for the call of " + call.method->name);
    });
  }
}

void RunCall(const PersistentCall& call, std::vector<std::any> eventArgs) {
  Component* target = call.target.get();
  if (!target || !call.method) return;
  std::vector<std::any> args;
  // A bound argument wins over the event's own. A method without parameters gets an empty list,
  // because invoke throws when the counts differ.
  if (call.arg) args.push_back(call.arg->Get());
  else if (!call.method->params.empty()) args = std::move(eventArgs);
  GuardWith([&] { return call.method->name + " of " + target->ToString(); }, [&] { call.method->invoke(*target, args); });
}

}  // namespace Engine::Detail
