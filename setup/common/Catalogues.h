#pragma once
class BallListManager;
class FormationListManager;
class ItemListManager;
class UniformListManager;

// The catalogue managers of the resident scene; null before it is built.
namespace catalogues {
ItemListManager* Items();
FormationListManager* Formations();
UniformListManager* Uniforms();
BallListManager* Balls();
}  // namespace catalogues
