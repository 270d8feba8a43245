#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// The save system. It keeps one set of records under each key prefix of the preferences and knows nothing of what is
/// in them. Loading never creates an object: a record goes to the live object of its type and id, or is skipped.
class Persist final : public SceneBehaviour {
 public:
  static constexpr int VERSION = 3;

  class ISerializable {
   public:
    /// Tells the object from the others of its type.
    virtual std::string GetPersistId() const = 0;
    virtual std::string GetPersistType() const = 0;
    /// The key of the configuration it was built from.
    virtual std::string GetPersistConfig() const = 0;
    virtual std::string Serialize() = 0;
    /// Throws on a record it cannot use. Deserializing what `Serialize` gave must bring that state back whole, since
    /// that is how a failed load is undone.
    virtual void Deserialize(const std::string& data) = 0;
    /// Called once all records of a load have been applied.
    virtual void FinishDeserialization() = 0;

   protected:
    ~ISerializable() = default;
  };

  template <std::size_t kSize>
  struct Name {
    char text[kSize];
    constexpr Name(const char (&literal)[kSize]) { std::ranges::copy(literal, text); }
  };

  /// Base of an object that exists once, and whose id, type and configuration key are therefore all one name.
  template <Name kName>
  class Manager : public ISerializable {
   public:
    std::string GetPersistId() const override { return kName.text; }
    std::string GetPersistType() const override { return kName.text; }
    std::string GetPersistConfig() const override { return kName.text; }
    void FinishDeserialization() override {}

   protected:
    ~Manager() = default;
  };

  struct DataObject {
    std::string id;
    std::string type;
    std::string config;
    std::string data;

    void Fields(auto& field) {
      field("id", id);
      field("type", type);
      field("config", config);
      field("data", data);
    }
  };

  struct DataObjects {
    std::vector<DataObject> List;

    void Fields(auto& field) { field("List", List); }
  };

  using VisitDataObjects = std::function<void(const std::function<void(ISerializable&)>&)>;
  using CreateObjectFromDataObject = std::function<void(const DataObject&)>;
  using WipeObjects = std::function<void()>;
  using Filter = std::function<bool(const ISerializable&)>;

  /// The order in which types are first registered is the order of their records in a save.
  void RegisterObjectType(std::string_view type, VisitDataObjects visitor, CreateObjectFromDataObject factory = {},
                          WipeObjects wipe = {});

  void Save(const std::string& prefix, const Filter& whereFun = {});

  /// False when the save cannot be read or applied. Then every record's object has its former saved fields back, the
  /// player has been told, and the text has moved to prefix + "state.unreadable", which leaves no such save.
  bool Load(const std::string& prefix, const Filter& whereFun = {});

  bool CanLoad(const std::string& prefix) const;
  bool DoesSaveExist(const std::string& prefix) const;

  /// The last object of the record's type with its id, or null. Throws `KeyNotFoundError` on an unknown type.
  ISerializable* FindExisting(const DataObject& obj) const;
  static DataObject GetEmptyDataObject() { return {}; }

  /// Throws `std::bad_cast` at an object that is no `T`.
  template <class T>
  void Visit(std::string_view typeString, const std::function<void(T&)>& visitFun) const {
    VisitorOf(typeString)([&](ISerializable& object) { visitFun(dynamic_cast<T&>(object)); });
  }

  /// The developer's reset: deletes every save and first-start flag, and quits. Nothing is saved after it.
  void Wipe();
  void WipeExistingObjects();

  /// Throws on a saved count that no play can reach, and that counting on could overflow.
  static void CheckCount(int count);

  /// Throws `IndexOutOfRangeError` when there are fewer values than keys.
  template <class Key, class Value>
  static OrderedMap<Key, Value> DictZip(const std::vector<Key>& keys, const std::vector<Value>& vals) {
    if (vals.size() < keys.size()) throw IndexOutOfRangeError("a saved map has fewer values than keys");
    OrderedMap<Key, Value> zipped;
    for (std::size_t i = 0; i < keys.size(); ++i) zipped.insert_or_assign(keys[i], vals[i]);
    return zipped;
  }

  /// A missing list gives an empty map.
  template <class Key, class Value>
  static OrderedMap<Key, Value> DictZip(const std::optional<std::vector<Key>>& keys,
                                        const std::optional<std::vector<Value>>& vals) {
    return keys && vals ? DictZip(*keys, *vals) : OrderedMap<Key, Value>();
  }

  /// The lists may be vectors or optional vectors.
  template <class Key, class Value>
  static void DictUnZip(const OrderedMap<Key, Value>& d, auto& lKey, auto& lVal) {
    std::vector<Key> keys;
    std::vector<Value> values;
    for (const auto& [key, value] : d) {
      keys.push_back(key);
      values.push_back(value);
    }
    lKey = std::move(keys);
    lVal = std::move(values);
  }

 private:
  const VisitDataObjects& VisitorOf(std::string_view type) const;
  void Apply(const std::vector<DataObject>& records, const Filter& whereFun);

  // By type name.
  OrderedMap<std::string, VisitDataObjects> visitorMap;
  OrderedMap<std::string, CreateObjectFromDataObject> factoryMap;
  OrderedMap<std::string, WipeObjects> wipeMap;
  bool isWiped = false;
};

}  // namespace pomvel::game
