#include "app/json_output.h"

namespace qismora::app {

QJsonObject ResultsAsJson(const CaseSession& s)
{
    QJsonObject result;
    result.insert("netEstate", s.Case.Estate.NetEstate);
    return result;
}

}  // namespace qismora::app
