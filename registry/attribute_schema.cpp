#include "registry/attribute_schema.h"

namespace registry {

eng::AttributeSchema attributeSchema() {
    using K = eng::Value::Kind;
    using eng::Value;
    return {
        {"transiction", K::Number, 0.4},  // the seconds of a room change's fades
        {"SOUND", K::Bool, true},
        {"MMusic", K::Bool, false},
        {"pointerDraw", K::Bool, true},
        {"SELEZ", K::Text, "z"},  // the selected item; "z" is none
        {"objMap", K::Map, Value::newMap()},
        {"inventariotollard", K::List, Value::newList()},
        {"inventarioretornel", K::List, Value::newList()},
        {"inventariopellovin", K::List, Value::newList()},
        {"inventarioamorquel", K::List, Value::newList()},
        {"inventario*", K::List, {}},
        {"cassettoLISTpel", K::List, Value::newList({"0", "0", "0", "0", "0"})},
        {"pendingGifts", K::List, Value::newList()},  // the boy's delayed gifts, still to come
        {"LENGUAGE", K::Text, {}},
        {"quenmar", K::Text, {}},
        {"LOC*", K::Text, {}},  // the scene each episode resumes in
    };
}

}  // namespace registry
