// SPDX-License-Identifier: GPL-3.0-or-later
#include "tribe_names.h"

namespace oathmark::judge {

namespace {

// In the order of the list's entities that hold them; each once.
constexpr std::string_view kTribes[] = {
    "Shawnee", "Cahuilla", "Alabama-Coushatta", "Alabama-Quassarte", "Apache", "Arapaho", "Assiniboine", "Sioux", "Chippewa", "Maidu", "Paiute", "Mono", "Pomo", "Blackfeet", "Me-Wuk", "Caddo",
    "Cahto", "Miwok", "Diegueno", "Catawba", "Cayuga", "Chemehuevi", "Cherokee", "Cheyenne", "Chickahominy",
    "Chippewa Cree", "Chitimacha", "Potawatomi", "Cocopah", "Coeur d'Alene", "Comanche", "Salish", "Kootenai",
    "Yakama", "Siletz", "Chehalis", "Colville", "Coos", "Umpqua", "Siuslaw", "Umatilla", "Coquille",
    "Coushatta", "Cowlitz", "Crow", "Delaware", "Shoshone", "Kumeyaay", "Yavapai", "Ottawa", "Wintun",
    "Havasupai", "Ho-Chunk", "Hoh", "Hoopa", "Hopi", "Maliseet", "Hualapai", "Iipay", "Iowa", "S'Klallam",
    "Choctaw", "Jicarilla Apache", "Kalispel", "Karuk", "Kaw", "Kewa", "Kialegee", "Kickapoo", "Kiowa",
    "Klamath", "Luiseno", "Odawa", "Lumbee", "Lummi", "Makah", "Pequot", "Wampanoag", "Menominee",
    "Mescalero Apache", "Miami", "Miccosukee", "Modoc", "Mohegan", "Monacan", "Muckleshoot", "Nansemond",
    "Narragansett", "Navajo", "Nez Perce", "Nisqually", "Nooksack", "Huron", "Ohkay Owingeh", "Oneida",
    "Onondaga", "Otoe-Missouria", "Pamunkey", "Pascua Yaqui", "Yaqui", "Nomlaki", "Passamaquoddy", "Pawnee",
    "Penobscot", "Peoria", "Chukchansi", "Ponca", "Pueblo", "Acoma", "Cochiti", "Isleta", "Jemez", "Laguna",
    "Nambe", "Picuris", "Pojoaque", "San Felipe", "San Ildefonso", "Sandia", "Santa Clara", "Taos",
    "Tesuque", "Zia", "Puyallup", "Quileute", "Quinault", "Rappahannock", "Sac and Fox", "Mohawk",
    "Pima", "Maricopa", "Samish", "Chumash", "Sauk-Suiattle", "Seminole", "Seneca", "Seneca-Cayuga",
    "Mdewakanton", "Shinnecock", "Bannock", "Skokomish", "Goshute", "Snoqualmie", "Ute", "Spokane",
    "Squaxin Island", "Stillaguamish", "Stockbridge Munsee", "Suquamish", "Swinomish", "Tejon", "Chickasaw",
    "Osage", "Thlopthlocco", "Tohono O'odham", "Tolowa", "Tonkawa", "Tulalip", "Tunica-Biloxi", "Tuscarora",
    "Keetoowah", "Mattaponi", "Skagit", "Wichita", "Wiyot", "Washoe", "Winnebago", "Wyandotte", "Yurok",
    "Zuni", "Quapaw", "Quechan", "Mojave", "Omaha", "Creek", "Muscogee", "Oglala", "Sisseton",
    "Wahpeton", "Santee", "Yankton", "Timbisha", "Tlingit", "Haida",
    "Inupiat", "Aleut", "Yupiit", "Gwich'in", "Eyak", "Mi'kmaq",
    // Checked again on 2 January 2027: peoples the entities name that were missing.
    "Ak-Chin", "Cupeno", "Wailaki", "Pit River", "Santa Ana", "Koi", "Yuhaaviatam", "Keechi", "Waco",
    "Tawakonie", "Alutiiq", "Kenaitze",
};

} // namespace

std::span<const std::string_view> TribeShortNames()
{
    return kTribes;
}

bool AsksForATribe(const data::TCivicsQuestion &question)
{
    const std::string_view text = question.text;
    return text.find("Indian tribe") != std::string_view::npos;
}

} // namespace oathmark::judge
