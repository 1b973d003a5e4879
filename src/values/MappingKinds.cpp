/*
 * Turns JSON into mapping functions and into the calculated values that apply them. A mapping
 * field comes either in short form, where a text or a number becomes the formula itself, or as a
 * reference or full object, whose settings are filled in by one small reader per topic. Faults are
 * reported with the path of the field concerned and the reading then goes on. A calculated value
 * also queues a check of its formula at its input, which runs once reading is over.
 */
#include "values/MappingKinds.h"

#include <charconv>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ObjectReader.h"
#include "engine/Easing.h"
#include "values/CalculatedValue.h"
#include "values/ContentNumber.h"
#include "values/FormulaInputsCheck.h"
#include "values/MappingFunction.h"

namespace smokestack {

using content::Json;
using content::ObjectReader;

namespace {

// Accepts ASCII letters, digits and underscores after a leading letter: "base_2" passes, "2x" and
// "_x" do not.
bool isParameterName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}

// Validate gives an empty reason for a formula that parses, so only a non-empty one is reported.
// The field is passed in because the formula may stand in a field of another name.
void checkFormula(MappingFunction& f, ObjectReader& r, std::string_view field) {
    std::string reason = f.Validate();
    if (!reason.empty()) r.fieldError(field, "bad formula \"" + f.formula + "\": " + reason);
}

// Takes the mode as a name or as its number. An absent or unknown mode leaves the type as it was,
// which is Function for a new object.
void readMode(MappingFunction& f, ObjectReader& r) {
    const Json* j = r.raw("mode");
    if (!j) return;
    if (j->is_string()) {
        const std::string mode = j->get<std::string>();
        if (mode == "Ease")
            f.type = MappingFunction::Type::Ease;
        else if (mode == "Function")
            f.type = MappingFunction::Type::Function;
        else if (mode == "Curve")
            f.type = MappingFunction::Type::Curve;
        else
            r.fieldError("mode",
                         "expected \"Ease\", \"Function\" or \"Curve\", found \"" + mode + "\"");
        return;
    }
    int code = r.integer("mode", 1);
    if (code < 0 || code > 2) {
        r.fieldError("mode", "expected 0 (Ease), 1 (Function) or 2 (Curve), found " + j->dump());
        return;
    }
    // The cast relies on the range check above matching the enum's numbers, 0 to 2; a new mode
    // needs both changed, and the names too.
    f.type = static_cast<MappingFunction::Type>(code);
}

void readEase(MappingFunction& f, ObjectReader& r) {
    const Json* j = r.raw("ease");
    if (!j) return;
    if (j->is_string()) {
        const std::string name = j->get<std::string>();
        if (auto code = eng::easeFromName(name))
            f.ease = *code;
        else
            r.fieldError("ease", "unknown easing \"" + name + "\"");
        return;
    }
    int code = r.integer("ease", 0);
    // Codes run from 0 up to, but not including, kEaseCount, so the highest one accepted is
    // kEaseCount - 1.
    if (code < 0 || code >= eng::kEaseCount) {
        r.fieldError("ease", "easing codes run from 0 to " + std::to_string(eng::kEaseCount - 1) +
                                 ", found " + j->dump());
        return;
    }
    f.ease = code;
}

// "parameters": {"base": 10, "level": "@Level", ...}, kept in the written order.
void readParameters(MappingFunction& f, ObjectReader& r) {
    const Json* j = r.raw("parameters");
    if (!j || j->is_null()) return;
    if (!j->is_object()) {
        r.fieldError("parameters", "expected an object: parameter name -> value");
        return;
    }
    // A reader of its own for the nested object makes faults point at the single parameter, as in
    // ".parameters.base".
    ObjectReader entries(r.context(), *j, r.path() + ".parameters");
    for (auto it = j->begin(); it != j->end(); ++it) {
        const std::string& name = it.key();
        if (!isParameterName(name)) {
            entries.fieldError(name,
                               "a parameter name starts with a letter and holds letters, "
                               "digits and _ only");
            continue;
        }
        if (it.value().is_null()) {
            entries.fieldError(name, "a parameter needs a value");
            continue;
        }
        // An entry whose value could not be read is left out, so no null value gets into the list
        // from here.
        if (auto value = entries.object<IValue>(name)) f.parameters.push_back({name, value});
    }
}

// Fills the key from either written form. False means the fault has been reported and the key must
// not be used.
bool readKey(ObjectReader& r, const Json& j, const std::string& path, eng::Keyframe& key) {
    if (j.is_array()) {
        // Tangents come as a pair or not at all: [0, 1] and [0, 1, 0, 2] fit, [0, 1, 0] does not.
        bool numbers = j.size() == 2 || j.size() == 4;
        for (const Json& n : j)
            numbers = numbers && n.is_number();
        if (!numbers) {
            r.context().error(path,
                              "a key is [time, value] or [time, value, inTangent, outTangent]");
            return false;
        }
        // Checked before the narrowing below, because converting a double beyond the range of
        // float is undefined.
        for (const Json& n : j)
            if (!content::fitsFloat(n.get<double>())) {
                r.context().error(
                    path, "the number " + n.dump() + " is beyond single precision (up to 3.4e38)");
                return false;
            }
        key.time = j[0].get<float>();
        key.value = j[1].get<float>();
        if (j.size() == 4) {
            key.inTangent = j[2].get<float>();
            key.outTangent = j[3].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        ObjectReader fields(r.context(), j, path);
        key.time = static_cast<float>(fields.requiredNumber("time"));
        key.value = static_cast<float>(fields.requiredNumber("value"));
        key.inTangent = fields.real("inTangent", 0);
        key.outTangent = fields.real("outTangent", 0);
        fields.finish();
        return true;
    }
    r.context().error(path, "a key is a list of numbers or an object with \"time\" and \"value\"");
    return false;
}

// "curve": [[time, value, inTangent, outTangent], {"time": .., "value": ..}, ...], in time order.
void readCurve(MappingFunction& f, ObjectReader& r) {
    const Json* j = r.raw("curve");
    if (!j || j->is_null()) return;
    if (!j->is_array() || j->empty()) {
        r.fieldError("curve", "expected a list of one or more keys");
        return;
    }
    std::vector<eng::Keyframe> keys;
    for (std::size_t i = 0; i < j->size(); ++i) {
        const std::string path = r.path() + ".curve[" + std::to_string(i) + "]";
        eng::Keyframe key;
        // One bad key gives up the whole list. The keys are gathered in a local vector, so f.curve
        // keeps its earlier value.
        if (!readKey(r, (*j)[i], path, key)) return;
        // Equal times are allowed: 0, 5, 5 passes, while 0, 5, 3 stops at the third key.
        if (!keys.empty() && key.time < keys.back().time) {
            r.context().error(path, "keys must be in time order");
            return;
        }
        keys.push_back(key);
    }
    f.curve = eng::AnimationCurve(std::move(keys));
}

// Fields are read whatever the mode, and the formula is checked even for Ease and Curve. The check
// has to follow the reading of the formula.
void readMappingFunctionFields(MappingFunction& f, ObjectReader& r) {
    readMode(f, r);
    readEase(f, r);
    f.minInput = r.real("minInput", 0);
    f.maxInput = r.real("maxInput", 1);
    f.minOutput = r.real("minOutput", 0);
    f.maxOutput = r.real("maxOutput", 1);
    f.formula = r.text("formula", "value");
    readParameters(f, r);
    readCurve(f, r);
    checkFormula(f, r, "formula");
}

// The shortest text that reads back as exactly `v`.
std::string numberText(double v) {
    char buffer[64];
    // Without a precision argument to_chars writes the shortest exact form, with a point in any
    // locale. It adds no terminating zero, so the string is built from the range.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

// Gives a non-null function on every path, so callers can use the result without a test.
std::shared_ptr<MappingFunction> readMappingFunction(ObjectReader& r, std::string_view field) {
    const Json* j = r.raw(field);
    // A new MappingFunction has the formula "value", which returns its input unchanged.
    if (!j || j->is_null()) return std::make_shared<MappingFunction>();
    // A leading @ marks a reference and is left to the object branch. The text "value*2" becomes
    // the formula as written; the number 2.5 becomes the formula "2.5", which gives 2.5 at every
    // input.
    if ((j->is_string() && !j->get<std::string>().starts_with('@')) || j->is_number()) {
        auto f = std::make_shared<MappingFunction>();
        f->formula = j->is_string() ? j->get<std::string>() : numberText(j->get<double>());
        checkFormula(*f, r, field);
        return f;
    }
    if (j->is_string() || j->is_object()) {
        if (auto f = r.object<MappingFunction>(field)) return f;
        return std::make_shared<MappingFunction>();  // the fault is reported
    }
    r.fieldError(field, "expected a formula text, a number or a MappingFunction");
    return std::make_shared<MappingFunction>();
}

void registerMappingKinds(content::ContentRegistry& registry) {
    registry.add<MappingFunction>("MappingFunction", &readMappingFunctionFields);
    registry.add<CalculatedValue>("CalculatedValue", [](CalculatedValue& v, ObjectReader& r) {
        v.inputValue = r.requiredObject<IValue>("inputValue");
        v.mappingFunction = readMappingFunction(r, "mappingFunction");
        content::ContentContext& context = r.context();
        // The path is built now and kept by value, as the callback does not hold the reader. The
        // context and v are held by reference, so both must still exist when it runs.
        context.afterReading([&context, &v, path = r.path() + ".mappingFunction"] {
            // When the input gives no number here, the formula is tried at 1 instead.
            const double input = contentNumber(v.inputValue).value_or(1);
            checkFormulaAtInputs(context, *v.mappingFunction, path, {input}, "input");
        });
    });
}

}  // namespace smokestack
