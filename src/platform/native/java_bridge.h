#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// A Java object made on the other side (a JSON object built from text); its text travels with it.
struct JavaObject {
    std::string className;
    std::string text;
};

// One argument of a Java call. A JSON object that could not be made travels as the empty object.
using JavaArgument = std::variant<std::string, double, std::shared_ptr<const JavaObject>>;
using JavaArguments = std::vector<JavaArgument>;

// The platform's Java side, reached by class and method name. Calls run on the main thread and
// return at once; Java calls back by naming a scene object and one of its methods with one text,
// and those calls are handed over by `DeliverPending` on the main thread, to the `JavaReceiver`
// on the named object, if it still exists.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // False when the class is not in the build.
    virtual bool HasClass(std::string_view className) = 0;
    // The static method's answer as text ("" for none).
    virtual std::string CallStatic(std::string_view className, std::string_view method,
                                   const JavaArguments& args) = 0;
    // A method of the class's object (the one its static "getInstance" gives when `viaInstance`).
    virtual std::string Call(std::string_view className, std::string_view method, const JavaArguments& args,
                             bool viaInstance) = 0;
    // A static field as text; nothing when the class has no such field.
    virtual std::optional<std::string> GetStatic(std::string_view className, std::string_view field) = 0;
    // A new Java object of the class made from the text; nothing when the class refuses it.
    virtual std::shared_ptr<const JavaObject> NewObject(std::string_view className,
                                                        std::string_view text) = 0;
    // The scene object of that name now exists and can be called back.
    virtual void ReceiverReady(std::string_view /*objectName*/) {}
    virtual void DeliverPending() {}
};

// A scene component that Java can call by method name.
class JavaReceiver {
public:
    virtual ~JavaReceiver() = default;
    // Unknown methods are ignored.
    virtual void OnJavaMessage(std::string_view method, const std::string& text) = 0;
};

// Hands a call from Java to the receiver on the scene object of that name; nothing when it is gone.
void DeliverJavaMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace velmora
