#pragma once

#include "production_management/managers/manager_object.hpp"

namespace quorrin {

class GameManager;

/// The lasting state that every production element has: its level and its managers.
class IdlePropsBaseClass {
public:
    static constexpr int noManager = -1;

    /// From 0; the player sees one more.
    int idleLevel = 0;
    std::string idleName;
    int managerIndex = noManager;

    virtual ~IdlePropsBaseClass() = default;

    virtual void setFromDefault();
    /// Sets the first manager's price and, if asked, empties the manager list.
    void initialize(bool initStaticMembers);

    virtual ManagerList& GetManagerList() = 0;
    /// What the next manager costs, skills included.
    IdleNumber getManagerBuyPrice();
    void setNextManagerBuyPrice();
    void setManagerBuyPrice(IdleNumber price) { storedManagerPrice() = price; }
    void initManagerInstance() { GetManagerList().clear(); }

    bool hasManager() const { return managerIndex != noManager; }
    /// The assigned manager, or null.
    ManagerObject* getManager();
    /// Removes a manager from the list and pays back this share of its price.
    void sellManager(int sellManagerIndex, float refundFactor);
    void OnManagerIndexDeleted(int sellManagerIndex);

protected:
    /// Empty, with an error in the log, where "Scripts" has none.
    static Handle<GameManager> getGameManager();
    void describeBase(Fields& f, int maxLevel);
    virtual IdleNumber& storedManagerPrice() = 0;
    virtual double managerPriceGrowth() const { return 5; }
    virtual void HandleManagerIndexDeleted(int sellManagerIndex) { OnManagerIndexDeleted(sellManagerIndex); }
};

/// The lasting state of a floor. All floors of the loaded scene share one list of managers and one price.
class FloorIdleProps : public IdlePropsBaseClass {
public:
    bool unlocked = false;
    IdleNumber basketMoney;

    static ManagerList& IdleManagerList();
    static IdleNumber& managerBuyPrice();

    void describe(Fields& f);
    ManagerList& GetManagerList() override { return IdleManagerList(); }

    void SetTriggerUpgradeFlag() { _triggerUpgradeFlag = true; }
    /// True once after the flag was set.
    bool triggerUpgrade() { return std::exchange(_triggerUpgradeFlag, false); }

private:
    IdleNumber& storedManagerPrice() override { return managerBuyPrice(); }
    double managerPriceGrowth() const override { return 2; }
    void HandleManagerIndexDeleted(int sellManagerIndex) override;

    bool _triggerUpgradeFlag = false;
};

/// The lasting state of the train.
class CarIdleProps : public IdlePropsBaseClass {
public:
    IdleNumber totalMoneyInLift;
    ManagerList IdleManagerList;
    IdleNumber managerBuyPrice;

    void describe(Fields& f);
    void setFromDefault() override;
    ManagerList& GetManagerList() override { return IdleManagerList; }

    IdleNumber getTotalMoneyInCar() const { return totalMoneyInLift; }
    void setTotalMoneyInCar(IdleNumber money) { totalMoneyInLift = money; }

private:
    IdleNumber& storedManagerPrice() override { return managerBuyPrice; }
};

/// The lasting state of the harbour, with the money on its way there from the train station.
class BaseIdleProps : public IdlePropsBaseClass {
public:
    IdleNumber _baseMoney;
    IdleNumber _moneyInShip;
    std::vector<IdleNumber> _transportWorkerMoneyList;
    IdleNumber _trainstationEntranceMoney;
    ManagerList IdleManagerList;
    IdleNumber managerBuyPrice;

    void describe(Fields& f);
    void setFromDefault() override;
    ManagerList& GetManagerList() override { return IdleManagerList; }

    IdleNumber getCarEntranceMoney() const { return _trainstationEntranceMoney; }
    void setTrainEntranceMoney(double money);
    IdleNumber getTransportWorkerMoney(int workerNumber);
    void setTransportWorkerMoney(int workerNumber, double money);

private:
    IdleNumber& storedManagerPrice() override { return managerBuyPrice; }
    IdleNumber& loadOfWorker(int workerNumber);
};

} // namespace quorrin
